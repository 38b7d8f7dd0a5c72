// The main window's 45 buttons: place, face, font, accessible text and, for those that insert,
// token.
#pragma once

#include <span>
#include <string_view>

namespace numora {

inline constexpr int kButtonHeight = 28;

struct ButtonFont {
    int pointSize = 0;  // 0: the window's font size
    bool bold = false;
};

struct PadButton {
    const char* name;
    int left;
    int top;
    int width;
    const char* face;     // UTF-8 caption, "&" marks the Alt mnemonic; empty for a picture button
    const char* picture;  // resource path of the picture, or empty
    ButtonFont font;
    std::string_view token;  // UTF-8 text the button inserts at the caret; empty for the others
    const char* toolTip;
    // What assistive technology tells of the button: a name (the picture buttons have no caption,
    // and captions such as "x" or "EE" say little when read out) and what a press does.
    const char* accessibleName;
    const char* accessibleDescription;
};

// In rows from top to bottom, each from left to right.
std::span<const PadButton> PadButtons();

}  // namespace numora
