// The main window's 45 buttons: place, face, font, accessible text and what a press does.
#pragma once

#include <span>
#include <string_view>

namespace numora {

class CalculatorWindow;

inline constexpr int kButtonHeight = 28;

struct ButtonFont {
    int pointSize = 0;  // 0: the window's font size
    bool bold = false;
};

// Where a button stands in the window's client area; all are kButtonHeight high.
struct PadPlace {
    int left = 0;
    int top = 0;
    int width = 0;
};

struct PadButton {
    const char* name;  // the object name
    PadPlace place;
    const char* face = "";     // UTF-8 caption, "&" marks the Alt mnemonic; empty for a picture
    const char* picture = "";  // resource path of the picture, or empty
    ButtonFont font = {};
    // A press runs the handler or, without one, inserts the token (UTF-8) at the caret.
    void (CalculatorWindow::*handler)() = nullptr;
    std::string_view token = {};
    const char* toolTip = "";
    // What assistive technology tells of the button: a name (the picture buttons have no caption,
    // and captions such as "x" or "EE" say little when read out) and what a press does.
    const char* accessibleName = "";
    const char* accessibleDescription = "";
};

// In rows from top to bottom, each from left to right.
std::span<const PadButton> PadButtons();

}  // namespace numora
