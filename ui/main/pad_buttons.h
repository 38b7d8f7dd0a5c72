// The main window's 45 buttons: cell on the pad's grid, face, font, accessible text and what a
// press does.
#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "ui/main/window_commands.h"

namespace numora {

// The pad's grid has five rows. Columns 0 to 7 hold the narrow buttons, column 8 the line that
// separates them from the wide buttons of columns 9 and 10.
inline constexpr int kPadRows = 5;
inline constexpr int kNarrowColumns = 8;
inline constexpr int kLineColumn = 8;
inline constexpr int kWideColumns = 2;

struct PadCell {
    int row = 0;
    int column = 0;
    int columnSpan = 1;
};

// What a button shows: its caption, the locale's decimal separator, or one of the pictures.
enum class PadFace { Caption, DecimalSeparator, Back, Up, Left, Right, Down };

struct ButtonFont {
    int pointSize = 0;  // 0: the window's font size
    bool bold = false;
};

// The texts are UTF-8 and English; those that are words are marked for translation in the context
// kPadContext, and every one is shown through PadText. Digits, symbols and function names are not
// marked, and stay as they are.
inline constexpr char kPadContext[] = "numora::ButtonPad";

struct PadButton {
    const char* name;  // the object name
    PadCell cell;
    PadFace face = PadFace::Caption;
    const char* caption = "";  // UTF-8, "&" marks the Alt mnemonic
    ButtonFont font = {};
    // A press runs the command or, without one, inserts the token (UTF-8) at the caret.
    WindowCommand command = WindowCommand::None;
    std::string_view token = {};
    const char* toolTip = "";
    // What assistive technology tells of the button: a name (the picture buttons have no caption,
    // and captions such as "x" or "EE" say little when read out) and what a press does, where "%1"
    // stands for the caption.
    const char* accessibleName = "";
    const char* accessibleDescription = "";
};

// In rows from top to bottom, each from left to right.
std::span<const PadButton> PadButtons();

// A text of the table in the user's language.
QString PadText(const char* text);

}  // namespace numora
