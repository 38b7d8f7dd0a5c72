#include "ui/main/selection_keeping_line_edit.h"

namespace numora {

// QLineEdit drops its selection when the focus moves to another control of the window; it is put
// back as it was, the caret at the same end.
void SelectionKeepingLineEdit::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = static_cast<int>(selectionLength());
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (length <= 0 || hasSelectedText())
        return;
    if (caretAtStart) {
        setSelection(start + length, -length);
    } else {
        setSelection(start, length);
    }
}

}  // namespace numora
