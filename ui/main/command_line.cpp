// Editing the command line: insertions, back, caret moves, clearing, the clipboard, exit, and the
// field's own events.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>

#include "engine/blank_trim.h"
#include "session/calculator_session.h"
#include "ui/common/clipboard_text.h"
#include "ui/common/message_box.h"
#include "ui/common/token_insertion.h"
#include "ui/main/command_line_edit.h"
#include "ui/main/line_editing.h"
#include "ui/main/main_window.h"

namespace numora {
namespace {

QString WithoutBlanksAtTheEnds(const QString& text) {
    const std::u16string_view kept = TrimBlanks(
        std::u16string_view(QStringView(text).utf16(), static_cast<size_t>(text.size())));
    return QString::fromUtf16(kept.data(), static_cast<qsizetype>(kept.size()));
}

void Show(QLineEdit& field, const EditedLine& edited) {
    field.setText(edited.text);
    field.setCursorPosition(edited.caret);
    field.setFocus();
}

}  // namespace

void CalculatorWindow::InsertIntoCommandLine(const QString& text, int advance) {
    commandLine_->InsertText(text, advance);
    commandLine_->setFocus();
}

void CalculatorWindow::ShowTextRefused(qsizetype length) {
    ShowMessage(this, MessageKind::Information,
                tr("The text was not put into the command line: the line would hold %1 "
                   "characters, and it holds at most %2.")
                    .arg(length)
                    .arg(commandLine_->maxLength()));
}

void CalculatorWindow::InsertTokenAtCaret(std::string_view token) {
    const QString text = QString::fromUtf8(token);
    InsertIntoCommandLine(text, CaretAdvance(text));
}

// The caret goes behind the whole text, even behind a function's parentheses; the calculator comes
// to the front.
void CalculatorWindow::InsertCatalogText(const QString& text) {
    activateWindow();
    InsertIntoCommandLine(text, static_cast<int>(text.size()));
}

void CalculatorWindow::DeleteBackward() {
    const LineSelection selection = SelectionOf(*commandLine_);
    Show(*commandLine_, Backspace(commandLine_->text(), selection.start, selection.length));
}

void CalculatorWindow::MoveCaretLeft() {
    const LineSelection selection = SelectionOf(*commandLine_);
    commandLine_->setCursorPosition(CaretLeft(selection.start, selection.length));
}

void CalculatorWindow::MoveCaretRight() {
    const LineSelection selection = SelectionOf(*commandLine_);
    commandLine_->setCursorPosition(CaretRight(static_cast<int>(commandLine_->text().size()),
                                               selection.start, selection.length));
}

void CalculatorWindow::ClearFromCaret() {
    Show(*commandLine_, ClearToEnd(commandLine_->text(), SelectionOf(*commandLine_).start));
}

void CalculatorWindow::ClearAll() {
    commandLine_->clear();
    commandLine_->setFocus();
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
    InsertIntoCommandLine(text, static_cast<int>(text.size()));
}

void CalculatorWindow::CopyFromFocused() {
    if (commandLine_->hasFocus()) {
        commandLine_->copy();
    } else if (history_->hasFocus()) {
        CopySelectedLine();
    }
}

void CalculatorWindow::Exit() {
    close();
}

void CalculatorWindow::CopyCommandSelection() {
    commandLine_->copy();
}

void CalculatorWindow::CutCommandSelection() {
    commandLine_->cut();
}

void CalculatorWindow::PasteIntoCommandLine() {
    commandLine_->Paste();
}

void CalculatorWindow::SelectAllOfCommandLine() {
    commandLine_->selectAll();
}

void CalculatorWindow::DeleteCommandSelection() {
    if (commandLine_->hasSelectedText())
        commandLine_->del();
}

// The focus stays where it is: each command that changes the text gives the line the focus once.
void CalculatorWindow::CommandLineChanged() {
    history_->viewport()->update();
    ScrollHistoryToEnd();
    savedCaret_ = SelectionOf(*commandLine_).start;
}

// Enter evaluates and is used up; the arrows leave the caret as it stood before the key kept, Up
// and Down after walking through the history.
bool CalculatorWindow::CommandLineKey(const QKeyEvent& key) {
    if (IsCarriageReturn(key)) {
        Evaluate();
        return true;
    }
    const int start = SelectionOf(*commandLine_).start;
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            savedCaret_ = start;
            break;
        case Qt::Key_Up:
            SelectPreviousLine();
            savedCaret_ = start;
            break;
        case Qt::Key_Down:
            SelectNextLine();
            savedCaret_ = start;
            break;
        default:
            break;
    }
    return false;
}

}  // namespace numora
