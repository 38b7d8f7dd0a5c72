// Editing the command line: its model shown in its field, the field's own edits followed, the
// commands that edit it, the clipboard, undo, and the field's keys.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>

#include "engine/blank_trim.h"
#include "session/calculator_session.h"
#include "session/command_line_model.h"
#include "session/line_editing.h"
#include "ui/common/clipboard_text.h"
#include "ui/common/message_box.h"
#include "ui/main/command_line_edit.h"
#include "ui/main/main_window.h"

namespace numora {
namespace {

QString WithoutBlanksAtTheEnds(const QString& text) {
    const std::u16string_view kept = TrimBlanks(
        std::u16string_view(QStringView(text).utf16(), static_cast<size_t>(text.size())));
    return QString::fromUtf16(kept.data(), static_cast<qsizetype>(kept.size()));
}

// The field's text and selection; QLineEdit tells the anchor only as the selection's other end.
CommandLineModel::State StateOf(const QLineEdit& field) {
    const int caret = field.cursorPosition();
    if (!field.hasSelectedText())
        return {field.text(), caret, caret};
    const int start = field.selectionStart();
    const int anchor = caret == start ? start + static_cast<int>(field.selectionLength()) : start;
    return {field.text(), anchor, caret};
}

// The text a key types into the field, its characters of mathematical writing spelt plain; empty
// for a key that types nothing. The field takes printable text unless Ctrl alone, or with Shift,
// makes the key a shortcut (Windows reports AltGr as Ctrl+Alt).
QString TypedText(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shortcut =
        modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (shortcut || key.text().isEmpty() || !key.text().front().isPrint())
        return {};
    return WithPlainMathCharacters(key.text());
}

}  // namespace

void CalculatorWindow::ShowCommandLine() {
    const CommandLineModel::State& now = line_->Now();
    if (StateOf(*commandLine_) == now)
        return;
    showingLine_ = true;
    if (commandLine_->text() != now.text)
        commandLine_->setText(now.text);
    if (now.anchor == now.caret) {
        commandLine_->setCursorPosition(now.caret);
    } else {
        commandLine_->setSelection(now.anchor, now.caret - now.anchor);
    }
    showingLine_ = false;
}

void CalculatorWindow::FollowCommandLine() {
    if (!showingLine_)
        line_->Follow(StateOf(*commandLine_));
}

void CalculatorWindow::ShowTextRefused(qsizetype length) {
    ShowMessage(this, MessageKind::Information,
                tr("The text was not put into the command line: the line would hold %1 "
                   "characters, and it holds at most %2.")
                    .arg(length)
                    .arg(commandLine_->maxLength()));
}

void CalculatorWindow::InsertToken(const QString& token) {
    line_->InsertToken(token);
    commandLine_->setFocus();
}

void CalculatorWindow::InsertText(const QString& text) {
    line_->InsertText(text);
    commandLine_->setFocus();
}

// The caret goes behind the whole text, even behind a function's parentheses; the calculator comes
// to the front.
void CalculatorWindow::InsertCatalogText(const QString& text) {
    activateWindow();
    InsertText(text);
}

void CalculatorWindow::EditCommandLine(void (CommandLineModel::*edit)()) {
    (line_->*edit)();
    commandLine_->setFocus();
}

void CalculatorWindow::ClearAll() {
    EditCommandLine(&CommandLineModel::ClearAll);
    session_.ClearHistory();
}

// With no text on the clipboard nothing is written back, so whatever else it holds survives.
void CalculatorWindow::PasteTrimmed() {
    QString text;
    if (ClipboardHasText()) {
        QClipboard& clipboard = *QGuiApplication::clipboard();
        text = WithoutBlanksAtTheEnds(clipboard.text());
        clipboard.setText(text);
    }
    InsertText(text);
}

void CalculatorWindow::CopyFromFocused() {
    if (commandLine_->hasFocus()) {
        commandLine_->copy();
    } else if (history_->hasFocus()) {
        CopySelectedLine();
    }
}

void CalculatorWindow::UndoEdit() {
    if (line_->UndoIsClearAll())
        session_.RestoreClearedHistory();
    EditCommandLine(&CommandLineModel::Undo);
}

void CalculatorWindow::RedoEdit() {
    if (line_->RedoIsClearAll())
        session_.ClearHistory();
    EditCommandLine(&CommandLineModel::Redo);
}

// The focus stays where it is: each command that changes the text gives the line the focus once.
void CalculatorWindow::CommandLineChanged() {
    history_->viewport()->update();
    ScrollHistoryToEnd();
}

// Enter evaluates and is used up, and so is an operator that goes in behind "ans"; the arrows
// remember the caret as it stood before the key, Up and Down after walking through the history.
bool CalculatorWindow::CommandLineKey(const QKeyEvent& key) {
    if (IsCarriageReturn(key)) {
        Evaluate();
        return true;
    }
    if (key.matches(QKeySequence::Find)) {
        OpenFind();
        return true;
    }
    if (const QString typed = TypedText(key); line_->StartsWithAnswer(typed)) {
        InsertToken(typed);
        return true;
    }
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            line_->RememberCaret();
            break;
        case Qt::Key_Up:
            SelectPreviousLine();
            line_->RememberCaret();
            break;
        case Qt::Key_Down:
            SelectNextLine();
            line_->RememberCaret();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace numora
