// The main window's 45 buttons: place, face, font and, for those that insert, token and advance.
#pragma once

#include <span>

namespace numora {

inline constexpr int kButtonHeight = 28;

struct ButtonFont {
    int pointSize = 0;  // 0: the window's font size
    bool bold = false;
    bool black = false;  // black text whatever the colour scheme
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

}  // namespace numora
