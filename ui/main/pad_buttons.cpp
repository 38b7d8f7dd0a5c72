#include "ui/main/pad_buttons.h"

#include <array>

#include "engine/functions.h"

namespace numora {
namespace {

// Captions are drawn in the palette's button text colour, so that they read on dark palettes too.
constexpr ButtonFont kWindowFont{};
constexpr ButtonFont kBold{0, true};
constexpr ButtonFont kNine{9, false};
constexpr ButtonFont kDigit{9, true};
constexpr ButtonFont kEleven{11, false};

constexpr std::array kPadButtons = {
    PadButton{"piButton", 4, 208, 36, "\u03C0", "", kNine, "pi", "", "Pi",
              "Inserts the constant pi"},
    PadButton{"openParenthesisButton", 42, 208, 36, "(", "", kNine, "(", "", "Open parenthesis",
              "Inserts an opening parenthesis"},
    PadButton{"closeParenthesisButton", 80, 208, 36, ")", "", kNine, ")", "", "Close parenthesis",
              "Inserts a closing parenthesis"},
    PadButton{"powerButton", 118, 208, 36, "^", "", kWindowFont, "^", "", "Power",
              "Inserts the power operator ^"},
    PadButton{"divideButton", 156, 208, 36, "/", "", kNine, "/", "", "Divide",
              "Inserts the division operator /"},
    PadButton{"backButton", 194, 208, 36, "", ":/pictures/back.png", kWindowFont, "", "", "Back",
              "Deletes the selection, or the character before the caret"},
    PadButton{"previousLineButton", 232, 208, 36, "", ":/pictures/up.png", kWindowFont, "", "",
              "Previous line", "Selects the previous line of the history"},
    PadButton{
        "clearButton", 270, 208, 36, "Clear", "", kWindowFont, "", "", "Clear",
        "Clears the command line from the caret on, or all of it when the caret is at its end"},
    PadButton{"clearAllButton", 318, 208, 60, "Clear &all", "", kWindowFont, "", "", "Clear all",
              "Empties the command line and the history"},
    PadButton{"catalogButton", 380, 208, 60, "&Catalog", "", kWindowFont, "", "", "Catalog",
              "Opens the catalog of functions, unit conversions and constants"},

    PadButton{"logButton", 4, 238, 36, "log", "", kWindowFont, FunctionCall("log()"), "",
              "Logarithm", "Inserts the base-10 logarithm log()"},
    PadButton{"sevenButton", 42, 238, 36, "7", "", kDigit, "7", "", "7", "Inserts the digit 7"},
    PadButton{"eightButton", 80, 238, 36, "8", "", kDigit, "8", "", "8", "Inserts the digit 8"},
    PadButton{"nineButton", 118, 238, 36, "9", "", kDigit, "9", "", "9", "Inserts the digit 9"},
    PadButton{"multiplyButton", 156, 238, 36, "x", "", kNine, "*", "", "Multiply",
              "Inserts the multiplication operator *"},
    PadButton{"leftButton", 194, 238, 36, "", ":/pictures/left.png", kWindowFont, "", "", "Left",
              "Moves the caret one character to the left"},
    PadButton{"addButton", 232, 238, 36, "Add", "", kWindowFont, "", "", "Add",
              "Inserts the selected history line into the command line"},
    PadButton{"rightButton", 270, 238, 36, "", ":/pictures/right.png", kWindowFont, "", "", "Right",
              "Moves the caret one character to the right"},
    PadButton{"textButton", 380, 238, 60, "&Text", "", kWindowFont, "", "", "Text",
              "Saves the history as history.txt and opens it in the text editor"},

    PadButton{"lnButton", 4, 268, 36, "ln", "", kWindowFont, FunctionCall("ln()"), "",
              "Natural logarithm", "Inserts the natural logarithm ln()"},
    PadButton{"fourButton", 42, 268, 36, "4", "", kDigit, "4", "", "4", "Inserts the digit 4"},
    PadButton{"fiveButton", 80, 268, 36, "5", "", kDigit, "5", "", "5", "Inserts the digit 5"},
    PadButton{"sixButton", 118, 268, 36, "6", "", kDigit, "6", "", "6", "Inserts the digit 6"},
    PadButton{"minusButton", 156, 268, 36, "-", "", kEleven, "-", "", "Minus",
              "Inserts the subtraction operator -"},
    PadButton{"copyButton", 194, 268, 36, "Copy", "", kWindowFont, "", "", "Copy",
              "Copies the command line's selection, or the selected history line when the history "
              "has the focus"},
    PadButton{"nextLineButton", 232, 268, 36, "", ":/pictures/down.png", kWindowFont, "", "",
              "Next line", "Selects the next line of the history"},
    PadButton{"pasteButton", 270, 268, 36, "Paste", "", kWindowFont, "", "", "Paste",
              "Inserts the clipboard's text without its surrounding blanks"},

    PadButton{"exponentButton", 4, 298, 36, "EE", "", kWindowFont, "E", "", "Exponent",
              "Inserts E, the exponent of scientific notation"},
    PadButton{"oneButton", 42, 298, 36, "1", "", kDigit, "1", "", "1", "Inserts the digit 1"},
    PadButton{"twoButton", 80, 298, 36, "2", "", kDigit, "2", "", "2", "Inserts the digit 2"},
    PadButton{"threeButton", 118, 298, 36, "3", "", kDigit, "3", "", "3", "Inserts the digit 3"},
    PadButton{"plusButton", 156, 298, 36, "+", "", kNine, "+", "", "Plus",
              "Inserts the addition operator +"},
    PadButton{"sinButton", 194, 298, 36, "sin", "", kWindowFont, FunctionCall("sin()"), "", "Sine",
              "Inserts the sine function sin()"},
    PadButton{"cosButton", 232, 298, 36, "cos", "", kWindowFont, FunctionCall("cos()"), "",
              "Cosine", "Inserts the cosine function cos()"},
    PadButton{"tanButton", 270, 298, 36, "tan", "", kWindowFont, FunctionCall("tan()"), "",
              "Tangent", "Inserts the tangent function tan()"},
    PadButton{"helpButton", 318, 298, 60, "&Help", "", kWindowFont, "", "About Numora...", "Help",
              "Shows the about box"},

    PadButton{"factorialButton", 4, 328, 36, "n!", "", kWindowFont, "!", "", "Factorial",
              "Inserts the factorial operator !"},
    PadButton{"zeroButton", 42, 328, 36, "0", "", kDigit, "0", "", "0", "Inserts the digit 0"},
    PadButton{"decimalPointButton", 80, 328, 36, ".", "", kDigit, "", "", "Decimal point",
              "Inserts the decimal separator of the locale"},
    PadButton{"answerButton", 118, 328, 36, "ans", "", kWindowFont, "ans", "", "Answer",
              "Inserts ans, the last result"},
    PadButton{"enterButton", 156, 328, 74, "Enter", "", kBold, "", "", "Enter",
              "Evaluates the expression and adds it and its result to the history"},
    PadButton{"sqrtButton", 232, 328, 36, "sqrt", "", kWindowFont, FunctionCall("sqrt()"), "",
              "Square root", "Inserts the square root function sqrt()"},
    PadButton{"squareButton", 270, 328, 36, "x\u00B2", "", kWindowFont, "\u00B2", "", "Square",
              "Inserts the square sign \u00B2"},
    PadButton{"optionsButton", 318, 328, 60, "&Options", "", kWindowFont, "", "", "Options",
              "Opens the options: angle unit, decimals and font sizes"},
    PadButton{"exitButton", 380, 328, 60, "E&xit", "", kWindowFont, "", "", "Exit",
              "Saves the history and ends the calculator"},
};

}  // namespace

std::span<const PadButton> PadButtons() {
    return kPadButtons;
}

}  // namespace numora
