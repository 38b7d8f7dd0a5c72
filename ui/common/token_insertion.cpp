/*
 * Replaces a field's selection with a token, or inserts it at the caret, by rebuilding the whole
 * text and then placing the caret.
 */
#include "ui/common/token_insertion.h"

#include <QLineEdit>

namespace numora {

LineSelection SelectionOf(const QLineEdit& field) {
    if (!field.hasSelectedText())
        return {field.cursorPosition(), 0};
    return {field.selectionStart(), static_cast<int>(field.selectionLength())};
}

QString InsertAtCaret(const QString& text, const QString& insertion, int selStart, int selLength) {
    const qsizetype length = text.size();
    // Counts the characters after the selection: in "12345", 2 selected from position 1 leave 5 -
    // 1 - 2 = 2, the "45".
    const qsizetype kept = selLength > 0 ? length - selStart - selLength : length - selStart;
    const QString front = selStart <= 0 ? QString() : text.left(selStart);
    const QString back = kept <= 0 ? QString() : text.right(kept);
    return front + insertion + back;
}

int CaretAdvance(const QString& token) {
    const auto length = static_cast<int>(token.size());
    // For "sin()" this gives 4, between the parentheses.
    return token.endsWith(QLatin1String("()")) ? length - 1 : length;
}

void InsertToken(QLineEdit& field, const QString& token, int advance) {
    // Read before setText, which drops the selection and moves the caret.
    const LineSelection selection = SelectionOf(field);
    field.setText(InsertAtCaret(field.text(), token, selection.start, selection.length));
    field.setCursorPosition(selection.start + advance);
}

}  // namespace numora
