// The main window's 45 buttons: place, face, font and, for those that insert, token and advance.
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
    const char* token;  // UTF-8 text the button inserts at the caret; empty for the other buttons
    int advance;        // how far the caret moves past the insertion's start
    const char* toolTip;
};

// In rows from top to bottom, each from left to right.
std::span<const PadButton> PadButtons();

// What assistive technology tells of a button: a name (the picture buttons have no caption, and
// captions such as "x" or "EE" say little when read out) and what a press does.
struct AccessibleText {
    const char* name;
    const char* description;
};

// The accessible text of the pad button with the object name `button`; empty texts for a name
// that is not in the pad.
AccessibleText PadButtonAccessibleText(std::string_view button);

}  // namespace numora
