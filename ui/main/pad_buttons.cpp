/*
 * Describes the calculator's pad as one constant table and looks up the translations of its texts.
 * A row says where a button sits, what it shows, what a press means and how assistive technology
 * announces it. What a press means is either a token to insert or a command for the window, and no
 * row sets both. PadButtons hands the rows out with their texts still in source English; PadText
 * translates one text at a time, when it is called. No widget is made here and nothing is changed,
 * so the only order to keep is that translators are installed before PadText is called.
 */
#include "ui/main/pad_buttons.h"

#include <QCoreApplication>
#include <array>

#include "engine/functions.h"

namespace numora {
namespace {

// Captions are drawn in the palette's button text colour, so that they read on dark palettes too.
constexpr ButtonFont kBold{0, true};
// Used by the symbols pi, both parentheses, /, x and +. It shares its 9 with kDigit and differs
// only in the second field, so changing the number in one of them sets the symbols and the digits
// apart. The ^ button is not among its users: it sets no font and takes the default of PadButton.
constexpr ButtonFont kNine{9, false};
// Used by the ten digits and by the decimal separator, which sits beside 0 and so matches it. It
// has the second field set as kBold has, but with a number of its own in place of 0; kBold serves
// Enter alone.
constexpr ButtonFont kDigit{9, true};
// Used by the minus button alone. Minus stands in column 4 between x above and + below, which both
// use kNine, so its 11 against their 9 is a deliberate exception within that column and not a
// value to be evened out with theirs.
constexpr ButtonFont kEleven{11, false};

// A digit's description, told the digit.
constexpr const char* kInsertsDigit =
    QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the digit %1");

}  // namespace

// The first number of a cell is the row, from 0 at the top, and the second the column, from 0 at
// the left. A digit from 1 to 9 sits in row 3 - (digit - 1) / 3 and column 1 + (digit - 1) % 3:
// for 8 that is row 3 - 2 = 1 and column 1 + 1 = 2. Enter's third number is the columns it spans:
// {4, 4, 2} takes columns 4 and 5, and sqrt follows at 6. Column 8 stays empty in all five rows
// and parts the main block from the buttons in columns 9 and 10. A new button needs a cell that no
// other covers.
std::span<const PadButton> PadButtons() {
    // Each row sets a caption or a face, and a token or a command; the fields left out take their
    // defaults. Designated initializers must follow the order in which PadButton declares its
    // fields, or the row does not compile. Caption and token often differ: x inserts *, EE inserts
    // E, and n! inserts only the !. The decimal separator has a command and not a token because
    // its character depends on the locale at run time, which a constexpr table cannot hold. The
    // clear all and help buttons alone set a tool tip.
    static constexpr std::array kPadButtons = {
        PadButton{.name = "piButton",
                  .cell = {0, 0},
                  .caption = "\u03C0",
                  .font = kNine,
                  .token = "pi",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Pi"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the constant pi")},
        PadButton{.name = "openParenthesisButton",
                  .cell = {0, 1},
                  .caption = "(",
                  .font = kNine,
                  .token = "(",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Open parenthesis"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts an opening parenthesis")},
        PadButton{.name = "closeParenthesisButton",
                  .cell = {0, 2},
                  .caption = ")",
                  .font = kNine,
                  .token = ")",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Close parenthesis"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts a closing parenthesis")},
        PadButton{.name = "powerButton",
                  .cell = {0, 3},
                  .caption = "^",
                  .token = "^",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Power"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the power operator ^")},
        PadButton{.name = "divideButton",
                  .cell = {0, 4},
                  .caption = "/",
                  .font = kNine,
                  .token = "/",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Divide"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the division operator /")},
        PadButton{
            .name = "backButton",
            .cell = {0, 5},
            .face = PadFace::Back,
            .command = WindowCommand::Back,
            .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Back"),
            .accessibleDescription = QT_TRANSLATE_NOOP(
                "numora::ButtonPad", "Deletes the selection, or the character before the caret")},
        PadButton{.name = "previousLineButton",
                  .cell = {0, 6},
                  .face = PadFace::Up,
                  .command = WindowCommand::PreviousLine,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Previous line"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Selects the previous line of the history")},
        PadButton{.name = "clearButton",
                  .cell = {0, 7},
                  .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "Clear"),
                  .command = WindowCommand::Clear,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Clear"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad",
                                        "Clears the command line from the caret on, or all of "
                                        "it when the caret is at its end")},
        PadButton{.name = "clearAllButton",
                  .cell = {0, 9},
                  .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "Clear &all"),
                  .command = WindowCommand::ClearAll,
                  .toolTip = QT_TRANSLATE_NOOP("numora::ButtonPad",
                                               "Empties the command line and the history. Ctrl+Z "
                                               "brings them back until the next evaluation."),
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Clear all"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Empties the command line and the history")},
        PadButton{.name = "catalogButton",
                  .cell = {0, 10},
                  .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "&Catalog"),
                  .command = WindowCommand::Catalog,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Catalog"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad",
                      "Opens the catalog of functions, unit conversions and constants")},

        PadButton{.name = "logButton",
                  .cell = {1, 0},
                  .caption = "log",
                  .token = FunctionCall("log()"),
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Logarithm"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Inserts the base-10 logarithm log()")},
        PadButton{.name = "sevenButton",
                  .cell = {1, 1},
                  .caption = "7",
                  .font = kDigit,
                  .token = "7",
                  .accessibleName = "7",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "eightButton",
                  .cell = {1, 2},
                  .caption = "8",
                  .font = kDigit,
                  .token = "8",
                  .accessibleName = "8",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "nineButton",
                  .cell = {1, 3},
                  .caption = "9",
                  .font = kDigit,
                  .token = "9",
                  .accessibleName = "9",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "multiplyButton",
                  .cell = {1, 4},
                  .caption = "x",
                  .font = kNine,
                  .token = "*",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Multiply"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Inserts the multiplication operator *")},
        PadButton{.name = "leftButton",
                  .cell = {1, 5},
                  .face = PadFace::Left,
                  .command = WindowCommand::Left,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Left"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Moves the caret one character to the left")},
        PadButton{
            .name = "addButton",
            .cell = {1, 6},
            .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "Add"),
            .command = WindowCommand::Add,
            .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Add"),
            .accessibleDescription = QT_TRANSLATE_NOOP(
                "numora::ButtonPad", "Inserts the selected history line into the command line")},
        PadButton{.name = "rightButton",
                  .cell = {1, 7},
                  .face = PadFace::Right,
                  .command = WindowCommand::Right,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Right"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Moves the caret one character to the right")},
        PadButton{.name = "textButton",
                  .cell = {1, 10},
                  .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "&Text"),
                  .command = WindowCommand::Text,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Text"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad",
                      "Saves the history as history.txt and opens it in the text editor")},

        PadButton{.name = "lnButton",
                  .cell = {2, 0},
                  .caption = "ln",
                  .token = FunctionCall("ln()"),
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Natural logarithm"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the natural logarithm ln()")},
        PadButton{.name = "fourButton",
                  .cell = {2, 1},
                  .caption = "4",
                  .font = kDigit,
                  .token = "4",
                  .accessibleName = "4",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "fiveButton",
                  .cell = {2, 2},
                  .caption = "5",
                  .font = kDigit,
                  .token = "5",
                  .accessibleName = "5",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "sixButton",
                  .cell = {2, 3},
                  .caption = "6",
                  .font = kDigit,
                  .token = "6",
                  .accessibleName = "6",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "minusButton",
                  .cell = {2, 4},
                  .caption = "-",
                  .font = kEleven,
                  .token = "-",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Minus"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the subtraction operator -")},
        PadButton{.name = "copyButton",
                  .cell = {2, 5},
                  .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "Copy"),
                  .command = WindowCommand::Copy,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Copy"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad",
                                        "Copies the command line's selection, or the selected "
                                        "history line when the history has the focus")},
        PadButton{.name = "nextLineButton",
                  .cell = {2, 6},
                  .face = PadFace::Down,
                  .command = WindowCommand::NextLine,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Next line"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Selects the next line of the history")},
        PadButton{.name = "pasteButton",
                  .cell = {2, 7},
                  .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "Paste"),
                  .command = WindowCommand::Paste,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Paste"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad",
                      "Inserts the clipboard's text without its surrounding blanks")},

        PadButton{.name = "exponentButton",
                  .cell = {3, 0},
                  .caption = "EE",
                  .token = "E",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Exponent"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Inserts E, the exponent of scientific notation")},
        PadButton{.name = "oneButton",
                  .cell = {3, 1},
                  .caption = "1",
                  .font = kDigit,
                  .token = "1",
                  .accessibleName = "1",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "twoButton",
                  .cell = {3, 2},
                  .caption = "2",
                  .font = kDigit,
                  .token = "2",
                  .accessibleName = "2",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "threeButton",
                  .cell = {3, 3},
                  .caption = "3",
                  .font = kDigit,
                  .token = "3",
                  .accessibleName = "3",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "plusButton",
                  .cell = {3, 4},
                  .caption = "+",
                  .font = kNine,
                  .token = "+",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Plus"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the addition operator +")},
        PadButton{.name = "sinButton",
                  .cell = {3, 5},
                  .caption = "sin",
                  .token = FunctionCall("sin()"),
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Sine"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the sine function sin()")},
        PadButton{.name = "cosButton",
                  .cell = {3, 6},
                  .caption = "cos",
                  .token = FunctionCall("cos()"),
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Cosine"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the cosine function cos()")},
        PadButton{.name = "tanButton",
                  .cell = {3, 7},
                  .caption = "tan",
                  .token = FunctionCall("tan()"),
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Tangent"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the tangent function tan()")},
        PadButton{
            .name = "helpButton",
            .cell = {3, 9},
            .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "&Help"),
            .command = WindowCommand::About,
            .toolTip = QT_TRANSLATE_NOOP("numora::ButtonPad", "About Numora..."),
            .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Help"),
            .accessibleDescription = QT_TRANSLATE_NOOP("numora::ButtonPad", "Shows the about box")},

        PadButton{.name = "factorialButton",
                  .cell = {4, 0},
                  .caption = "n!",
                  .token = "!",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Factorial"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the factorial operator !")},
        PadButton{.name = "zeroButton",
                  .cell = {4, 1},
                  .caption = "0",
                  .font = kDigit,
                  .token = "0",
                  .accessibleName = "0",
                  .accessibleDescription = kInsertsDigit},
        PadButton{.name = "decimalPointButton",
                  .cell = {4, 2},
                  .face = PadFace::DecimalSeparator,
                  .font = kDigit,
                  .command = WindowCommand::DecimalSeparator,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Decimal point"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Inserts the decimal separator of the locale")},
        PadButton{.name = "answerButton",
                  .cell = {4, 3},
                  .caption = "ans",
                  .token = "ans",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Answer"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts ans, the last result")},
        PadButton{.name = "enterButton",
                  .cell = {4, 4, 2},
                  .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "Enter"),
                  .font = kBold,
                  .command = WindowCommand::Enter,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Enter"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad",
                      "Evaluates the expression and adds it and its result to the history")},
        PadButton{.name = "sqrtButton",
                  .cell = {4, 6},
                  .caption = "sqrt",
                  .token = FunctionCall("sqrt()"),
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Square root"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Inserts the square root function sqrt()")},
        PadButton{.name = "squareButton",
                  .cell = {4, 7},
                  .caption = "x\u00B2",
                  .token = "\u00B2",
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Square"),
                  .accessibleDescription =
                      QT_TRANSLATE_NOOP("numora::ButtonPad", "Inserts the square sign \u00B2")},
        PadButton{
            .name = "optionsButton",
            .cell = {4, 9},
            .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "&Options"),
            .command = WindowCommand::Options,
            .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Options"),
            .accessibleDescription = QT_TRANSLATE_NOOP(
                "numora::ButtonPad", "Opens the options: angle unit, decimals and font sizes")},
        PadButton{.name = "exitButton",
                  .cell = {4, 10},
                  .caption = QT_TRANSLATE_NOOP("numora::ButtonPad", "E&xit"),
                  .command = WindowCommand::Exit,
                  .accessibleName = QT_TRANSLATE_NOOP("numora::ButtonPad", "Exit"),
                  .accessibleDescription = QT_TRANSLATE_NOOP(
                      "numora::ButtonPad", "Saves the history and ends the calculator")},
    };
    // The span points into the static array, so it stays valid for the whole run and copying it
    // copies no rows. Its length comes from the array, so an added button reaches callers that
    // loop over the span without a count to update. The rows are const: anything that varies at
    // run time, such as a translated caption, has to be kept by the caller.
    return kPadButtons;
}

// Takes the table's strings one at a time. QT_TRANSLATE_NOOP only marks a literal for Qt's
// extraction tool and leaves it unchanged, so without this call the English text would be shown.
// The context given here must be the one written in those marks, \"numora::ButtonPad\", or no
// translation is found. The popup menus use a context of their own, so Copy or Add can be
// translated differently there. Digits, function names and symbols are not marked and have no
// entry to find.
QString PadText(const char* text) {
    return QCoreApplication::translate(kPadContext, text);
}

}  // namespace numora
