// Putting text into the command line: at the caret, or in place of the selection.
#pragma once

#include <QString>

class QLineEdit;

namespace numora {

// The field's selection start S (the caret when nothing is selected) and length L (0 then).
struct LineSelection {
    int start = 0;
    int length = 0;
};
LineSelection SelectionOf(const QLineEdit& field);

// The text with its selected run replaced by insertion, or with insertion put in at selStart when
// selLength is 0 or negative. A start outside the text puts insertion in front of or behind it.
QString InsertAtCaret(const QString& text, const QString& insertion, int selStart, int selLength);

// How far the caret moves past an inserted token's start: between the parentheses of a function
// call ("sin()"), behind any other token.
int CaretAdvance(const QString& token);

// Replaces the field's selection with token (or inserts it at the caret), sets the field's text,
// then puts the caret at the old selection start + advance with nothing selected.
void InsertToken(QLineEdit& field, const QString& token, int advance);

}  // namespace numora
