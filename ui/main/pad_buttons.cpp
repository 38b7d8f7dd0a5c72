#include "ui/main/pad_buttons.h"

#include <array>

namespace numora {
namespace {

// Captions are drawn in the palette's button text colour, so that they read on dark palettes too.
constexpr ButtonFont kWindowFont{};
constexpr ButtonFont kBold{0, true};
constexpr ButtonFont kNine{9, false};
constexpr ButtonFont kDigit{9, true};
constexpr ButtonFont kEleven{11, false};

constexpr std::array kPadButtons = {
    PadButton{"sbpi", 4, 208, 36, "\u03C0", "", kNine, "pi", 2, ""},
    PadButton{"sbpleft", 42, 208, 36, "(", "", kNine, "(", 1, ""},
    PadButton{"sbpright", 80, 208, 36, ")", "", kNine, ")", 1, ""},
    PadButton{"sbpower", 118, 208, 36, "^", "", kWindowFont, "^", 1, ""},
    PadButton{"sbdiv", 156, 208, 36, "/", "", kNine, "/", 1, ""},
    PadButton{"sbback", 194, 208, 36, "", ":/pictures/back.png", kWindowFont, "", 0, ""},
    PadButton{"sbup", 232, 208, 36, "", ":/pictures/up.png", kWindowFont, "", 0, ""},
    PadButton{"sbclear", 270, 208, 36, "Clear", "", kWindowFont, "", 0, ""},
    PadButton{"sbclearall", 318, 208, 60, "Clear &all", "", kWindowFont, "", 0, ""},
    PadButton{"sbcatalog", 380, 208, 60, "&Catalog", "", kWindowFont, "", 0, ""},

    PadButton{"sblog", 4, 238, 36, "log", "", kWindowFont, "log()", 4, ""},
    PadButton{"sbseven", 42, 238, 36, "7", "", kDigit, "7", 1, ""},
    PadButton{"sbeight", 80, 238, 36, "8", "", kDigit, "8", 1, ""},
    PadButton{"sbnine", 118, 238, 36, "9", "", kDigit, "9", 1, ""},
    PadButton{"sbmul", 156, 238, 36, "x", "", kNine, "*", 1, ""},
    PadButton{"sbleft", 194, 238, 36, "", ":/pictures/left.png", kWindowFont, "", 0, ""},
    PadButton{"sbadd", 232, 238, 36, "Add", "", kWindowFont, "", 0, ""},
    PadButton{"sbright", 270, 238, 36, "", ":/pictures/right.png", kWindowFont, "", 0, ""},
    PadButton{"sbtext", 380, 238, 60, "&Text", "", kWindowFont, "", 0, ""},

    PadButton{"sbln", 4, 268, 36, "ln", "", kWindowFont, "ln()", 3, ""},
    PadButton{"sbfour", 42, 268, 36, "4", "", kDigit, "4", 1, ""},
    PadButton{"sbfive", 80, 268, 36, "5", "", kDigit, "5", 1, ""},
    PadButton{"sbsix", 118, 268, 36, "6", "", kDigit, "6", 1, ""},
    PadButton{"sbres", 156, 268, 36, "-", "", kEleven, "-", 1, ""},
    PadButton{"SpeedButton1", 194, 268, 36, "Copy", "", kWindowFont, "", 0, ""},
    PadButton{"sbdown", 232, 268, 36, "", ":/pictures/down.png", kWindowFont, "", 0, ""},
    PadButton{"sbpaste", 270, 268, 36, "Paste", "", kWindowFont, "", 0, ""},

    PadButton{"sbee", 4, 298, 36, "EE", "", kWindowFont, "E", 1, ""},
    PadButton{"sbone", 42, 298, 36, "1", "", kDigit, "1", 1, ""},
    PadButton{"sbtwo", 80, 298, 36, "2", "", kDigit, "2", 1, ""},
    PadButton{"sbtree", 118, 298, 36, "3", "", kDigit, "3", 1, ""},
    PadButton{"sbsum", 156, 298, 36, "+", "", kNine, "+", 1, ""},
    PadButton{"sbsin", 194, 298, 36, "sin", "", kWindowFont, "sin()", 4, ""},
    PadButton{"sbcos", 232, 298, 36, "cos", "", kWindowFont, "cos()", 4, ""},
    PadButton{"sbtan", 270, 298, 36, "tan", "", kWindowFont, "tan()", 4, ""},
    PadButton{"sbabout", 318, 298, 60, "&Help", "", kWindowFont, "", 0, "About Numora..."},

    PadButton{"sbfactorial", 4, 328, 36, "n!", "", kWindowFont, "!", 1, ""},
    PadButton{"sbzero", 42, 328, 36, "0", "", kDigit, "0", 1, ""},
    PadButton{"sbdot", 80, 328, 36, ".", "", kDigit, "", 0, ""},
    PadButton{"sbans", 118, 328, 36, "ans", "", kWindowFont, "ans", 3, ""},
    PadButton{"sbenter", 156, 328, 74, "Enter", "", kBold, "", 0, ""},
    PadButton{"sbsqrt", 232, 328, 36, "sqrt", "", kWindowFont, "sqrt()", 5, ""},
    PadButton{"sbsqr", 270, 328, 36, "x\u00B2", "", kWindowFont, "\u00B2", 1, ""},
    PadButton{"sbconfig", 318, 328, 60, "&Options", "", kWindowFont, "", 0, ""},
    PadButton{"sbexit", 380, 328, 60, "E&xit", "", kWindowFont, "", 0, ""},
};

struct NamedAccessibleText {
    const char* button;
    AccessibleText text;
};

// The accessible texts of kPadButtons, in the same order.
constexpr std::array kPadAccessibleTexts = {
    NamedAccessibleText{"sbpi", {"Pi", "Inserts the constant pi"}},
    NamedAccessibleText{"sbpleft", {"Open parenthesis", "Inserts an opening parenthesis"}},
    NamedAccessibleText{"sbpright", {"Close parenthesis", "Inserts a closing parenthesis"}},
    NamedAccessibleText{"sbpower", {"Power", "Inserts the power operator ^"}},
    NamedAccessibleText{"sbdiv", {"Divide", "Inserts the division operator /"}},
    NamedAccessibleText{"sbback",
                        {"Back", "Deletes the selection, or the character before the caret"}},
    NamedAccessibleText{"sbup", {"Previous line", "Selects the previous line of the history"}},
    NamedAccessibleText{"sbclear",
                        {"Clear",
                         "Clears the command line from the caret on, or all of it when "
                         "the caret is at its end"}},
    NamedAccessibleText{"sbclearall", {"Clear all", "Empties the command line and the history"}},
    NamedAccessibleText{
        "sbcatalog", {"Catalog", "Opens the catalog of functions, unit conversions and constants"}},

    NamedAccessibleText{"sblog", {"Logarithm", "Inserts the base-10 logarithm log()"}},
    NamedAccessibleText{"sbseven", {"7", "Inserts the digit 7"}},
    NamedAccessibleText{"sbeight", {"8", "Inserts the digit 8"}},
    NamedAccessibleText{"sbnine", {"9", "Inserts the digit 9"}},
    NamedAccessibleText{"sbmul", {"Multiply", "Inserts the multiplication operator *"}},
    NamedAccessibleText{"sbleft", {"Left", "Moves the caret one character to the left"}},
    NamedAccessibleText{"sbadd",
                        {"Add", "Inserts the selected history line into the command line"}},
    NamedAccessibleText{"sbright", {"Right", "Moves the caret one character to the right"}},
    NamedAccessibleText{
        "sbtext", {"Text", "Saves the history as history.txt and opens it in the text editor"}},

    NamedAccessibleText{"sbln", {"Natural logarithm", "Inserts the natural logarithm ln()"}},
    NamedAccessibleText{"sbfour", {"4", "Inserts the digit 4"}},
    NamedAccessibleText{"sbfive", {"5", "Inserts the digit 5"}},
    NamedAccessibleText{"sbsix", {"6", "Inserts the digit 6"}},
    NamedAccessibleText{"sbres", {"Minus", "Inserts the subtraction operator -"}},
    NamedAccessibleText{"SpeedButton1",
                        {"Copy",
                         "Copies the command line's selection, or the selected history "
                         "line when the history has the focus"}},
    NamedAccessibleText{"sbdown", {"Next line", "Selects the next line of the history"}},
    NamedAccessibleText{"sbpaste",
                        {"Paste", "Inserts the clipboard's text without its surrounding blanks"}},

    NamedAccessibleText{"sbee", {"Exponent", "Inserts E, the exponent of scientific notation"}},
    NamedAccessibleText{"sbone", {"1", "Inserts the digit 1"}},
    NamedAccessibleText{"sbtwo", {"2", "Inserts the digit 2"}},
    NamedAccessibleText{"sbtree", {"3", "Inserts the digit 3"}},
    NamedAccessibleText{"sbsum", {"Plus", "Inserts the addition operator +"}},
    NamedAccessibleText{"sbsin", {"Sine", "Inserts the sine function sin()"}},
    NamedAccessibleText{"sbcos", {"Cosine", "Inserts the cosine function cos()"}},
    NamedAccessibleText{"sbtan", {"Tangent", "Inserts the tangent function tan()"}},
    NamedAccessibleText{"sbabout", {"Help", "Shows the about box"}},

    NamedAccessibleText{"sbfactorial", {"Factorial", "Inserts the factorial operator !"}},
    NamedAccessibleText{"sbzero", {"0", "Inserts the digit 0"}},
    NamedAccessibleText{"sbdot", {"Decimal point", "Inserts the decimal separator of the locale"}},
    NamedAccessibleText{"sbans", {"Answer", "Inserts ans, the last result"}},
    NamedAccessibleText{
        "sbenter", {"Enter", "Evaluates the expression and adds it and its result to the history"}},
    NamedAccessibleText{"sbsqrt", {"Square root", "Inserts the square root function sqrt()"}},
    NamedAccessibleText{"sbsqr", {"Square", "Inserts the square sign \u00B2"}},
    NamedAccessibleText{"sbconfig",
                        {"Options", "Opens the options: angle unit, decimals and font sizes"}},
    NamedAccessibleText{"sbexit", {"Exit", "Saves the history and ends the calculator"}},
};
static_assert(kPadAccessibleTexts.size() == kPadButtons.size());

}  // namespace

std::span<const PadButton> PadButtons() {
    return kPadButtons;
}

AccessibleText PadButtonAccessibleText(std::string_view button) {
    for (const NamedAccessibleText& entry : kPadAccessibleTexts) {
        if (entry.button == button) {
            return entry.text;
        }
    }
    return {"", ""};
}

}  // namespace numora
