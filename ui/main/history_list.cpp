// The history list: walking through its lines and taking a line back into the command line or
// onto the clipboard.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <memory>

#include "session/calculator_session.h"
#include "session/command_line_model.h"
#include "session/history_model.h"
#include "ui/main/command_line_edit.h"
#include "ui/main/main_window.h"

namespace numora {
namespace {

// A key that writes a character, rather than a shortcut or a key that moves.
bool IsTypedCharacter(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers kShortcutModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & kShortcutModifiers);
}

}  // namespace

int CalculatorWindow::SelectedLine() const {
    const QModelIndexList selected = history_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CalculatorWindow::SelectLine(int row) {
    const QModelIndex index = history_->model()->index(row, 0);
    if (!index.isValid())
        return;
    history_->setCurrentIndex(index);
    history_->scrollTo(index);
}

QString CalculatorWindow::SelectedLineContent() const {
    const QModelIndexList selected = history_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString()
                              : selected.first().data(HistoryModel::ContentRole).toString();
}

void CalculatorWindow::SelectPreviousLine() {
    history_->setFocus();
    const int row = SelectedLine();
    SelectLine(row > 0 ? row - 1 : history_->model()->rowCount() - 1);
}

void CalculatorWindow::SelectNextLine() {
    history_->setFocus();
    const int row = SelectedLine();
    SelectLine(row < 0 ? 0 : row + 1);
    if (SelectedLine() == history_->model()->rowCount() - 1)
        commandLine_->setFocus();
}

void CalculatorWindow::AddSelectedLine() {
    InsertText(SelectedLineContent());
}

// Down on the last line goes on into the command line; Enter puts the selected line in place of the
// command line's selection, or at its kept caret, and is used up; with no line selected it only
// takes the caret back to where it was kept, so that a selection there is not lost to nothing. A
// typed character goes to the command line, as if typed there. Escape ends a search.
bool CalculatorWindow::HistoryKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape && Finding()) {
        CloseFind();
        return true;
    }
    if (IsTypedCharacter(key)) {
        commandLine_->setFocus();
        const std::unique_ptr<QKeyEvent> typed(key.clone());
        QCoreApplication::sendEvent(commandLine_, typed.get());
        return true;
    }
    if (key.key() == Qt::Key_Down && SelectedLine() == history_->model()->rowCount() - 1)
        commandLine_->setFocus();
    if (!IsCarriageReturn(key))
        return false;
    if (SelectedLine() < 0) {
        line_->SetCaret(line_->SavedCaret());
    } else {
        line_->InsertAtSavedCaret(SelectedLineContent());
    }
    commandLine_->setFocus();
    return true;
}

void CalculatorWindow::UndoClearAll() {
    if (line_->UndoIsClearAll()) {
        UndoEdit();
    } else {
        session_.RestoreClearedHistory();
    }
}

// With no line selected nothing is written, so whatever the clipboard holds survives.
void CalculatorWindow::CopySelectedLine() {
    if (SelectedLine() >= 0)
        QGuiApplication::clipboard()->setText(SelectedLineContent());
}

// Inserts what Copy puts on the clipboard; with no line selected that is the empty text, not
// whatever the clipboard held before.
void CalculatorWindow::CopyAndAddSelectedLine() {
    CopySelectedLine();
    AddSelectedLine();
}

}  // namespace numora
