// The command line's editing operations that change the text or the caret, without a window.
#pragma once

#include <QString>

namespace numora {

// A command line after an edit: its text and the caret, with nothing selected.
struct EditedLine {
    QString text;
    int caret = 0;

    bool operator==(const EditedLine&) const = default;
};

// The text with its selected run replaced by insertion, or with insertion put in at selStart when
// selLength is 0 or negative. A start outside the text puts insertion in front of or behind it.
QString InsertAtCaret(const QString& text, const QString& insertion, int selStart, int selLength);

// How far the caret moves past an inserted token's start: between the parentheses of a function
// call ("sin()"), behind any other token.
int CaretAdvance(const QString& token);

// Back: removes the selected run (length > 0), else the character before the caret.
EditedLine Backspace(const QString& text, int start, int length);

// Clear: cuts the text at start, or empties it when start is at its end.
EditedLine ClearToEnd(const QString& text, int start);

// The caret after the left and right buttons: to the selection's edge, else one step,
// never outside 0..textLength.
int CaretLeft(int start, int length);
int CaretRight(int textLength, int start, int length);

// The text with each line break (CR, LF, VT, FF, NEL, and the line and paragraph separators) and
// each tab turned into a blank, character for character, so that positions in it stay as they were.
QString AsOneLine(QString text);

// The text with the characters of mathematical writing ("π", "×", "÷", "−") spelt as the engine
// reads them.
QString WithPlainMathCharacters(QString text);

// A text as it comes into the command line: one line, with plain math characters.
QString AsExpressionText(const QString& text);

}  // namespace numora
