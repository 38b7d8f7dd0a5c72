/*
 * Puts a token in place of a field's selection, or at the caret when nothing is selected.
 */
#include "ui/main/token_insertion.h"

#include <QLineEdit>

namespace numora {

QString InsertAtCaret(const QString& text, const QString& insertion, int selStart, int selLength) {
    const qsizetype length = text.size();
    // With "12345", selStart 1 and selLength 2, kept is 2, so "1" and "45" stay around the
    // insertion.
    const qsizetype kept = selLength > 0 ? length - selStart - selLength : length - selStart;
    const QString front = selStart <= 0 ? QString() : text.left(selStart);
    const QString back = kept <= 0 ? QString() : text.right(kept);
    return front + insertion + back;
}

void InsertToken(QLineEdit& field, const QString& token, int advance) {
    const int start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    const int length = field.hasSelectedText() ? field.selectedText().size() : 0;
    field.setText(InsertAtCaret(field.text(), token, start, length));
    // setText moves the caret to the end, so it is placed afterwards, counted from where the token
    // begins.
    field.setCursorPosition(start + advance);
}

}  // namespace numora
