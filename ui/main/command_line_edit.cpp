#include "ui/main/command_line_edit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

#include "session/line_editing.h"

namespace numora {

// As QLineEdit's own paste: an empty clipboard still removes a selection.
void CommandLineEdit::Paste(QClipboard::Mode mode) {
    const QString line = AsExpressionText(QGuiApplication::clipboard()->text(mode));
    if (line.isEmpty() && !hasSelectedText())
        return;
    InsertLine(line);
}

void CommandLineEdit::InsertLine(const QString& line) {
    if (Fits(text().size() - selectedText().size() + line.size()))
        insert(line);
}

bool CommandLineEdit::Fits(qsizetype length) {
    if (length <= maxLength())
        return true;
    emit TextRefused(length);
    return false;
}

// Ctrl+Shift+Insert pastes X11's selection, where there is one. A typed character of
// mathematical writing goes in as the engine spells it.
void CommandLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        if (event->matches(QKeySequence::Undo)) {
            emit UndoRequested();
        } else {
            emit RedoRequested();
        }
        event->accept();
        return;
    }
    const QString typed = WithPlainMathCharacters(event->text());
    if (typed != event->text()) {
        InsertLine(typed);
        event->accept();
        return;
    }
    if (!event->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                           event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
}

// The middle button pastes X11's selection at the place its press put the caret.
void CommandLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
}

// The field's own drop, of the text made one line.
void CommandLineEdit::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    if (text.isNull()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData line;
    line.setText(AsExpressionText(text));
    if (!Fits(this->text().size() + line.text().size())) {
        event->ignore();
        return;
    }
    QDropEvent drop(event->position(), event->possibleActions(), &line, event->buttons(),
                    event->modifiers(), event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

// QLineEdit drops its selection when the focus moves to another control of the window; it is put
// back as it was, the caret at the same end.
void CommandLineEdit::focusOutEvent(QFocusEvent* event) {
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
