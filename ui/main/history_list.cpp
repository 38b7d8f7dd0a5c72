// The history list: walking through its lines and taking a line back into the command line or
// onto the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include "ui/common/token_insertion.h"
#include "ui/main/history_model.h"
#include "ui/main/line_editing.h"
#include "ui/main/main_window.h"

namespace numora {

int Tfrmnumora::SelectedLine() const {
    const QModelIndexList selected = lbdisplay->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void Tfrmnumora::SelectLine(int row) {
    const QModelIndex index = history_->index(row);
    if (!index.isValid())
        return;
    lbdisplay->setCurrentIndex(index);
    lbdisplay->scrollTo(index);
}

QString Tfrmnumora::TrimmedSelectedText() const {
    const int row = SelectedLine();
    return row < 0 ? QString() : TrimControls(history_->Line(row));
}

void Tfrmnumora::sbupClick() {
    lbdisplay->setFocus();
    const int row = SelectedLine();
    SelectLine(row > 0 ? row - 1 : history_->rowCount() - 1);
}

void Tfrmnumora::sbdownClick() {
    lbdisplay->setFocus();
    const int row = SelectedLine();
    SelectLine(row < 0 ? 0 : row + 1);
    if (SelectedLine() == history_->rowCount() - 1)
        edtcommand->setFocus();
}

void Tfrmnumora::sbaddClick() {
    const QString text = TrimmedSelectedText();
    InsertToken(*edtcommand, text, static_cast<int>(text.size()));
}

void Tfrmnumora::lbdisplayDblClick() {
    sbaddClick();
}

bool Tfrmnumora::lbdisplayKeyDown(const QKeyEvent& key) {
    if (RunShortcut(key, historyShortcuts_, &Tfrmnumora::pmdisplayPopup))
        return true;
    if (key.key() == Qt::Key_Down && SelectedLine() == history_->rowCount() - 1) {
        edtcommand->setFocus();
    }
    return false;
}

bool Tfrmnumora::lbdisplayKeyPress(const QKeyEvent& key) {
    if (!IsCarriageReturn(key))
        return false;
    const QString text = TrimmedSelectedText();
    const int caret = savedCaret_;
    edtcommand->setCursorPosition(caret);
    edtcommand->setText(
        InsertAtCaret(edtcommand->text(), text, caret, SelectionOf(*edtcommand).length));
    edtcommand->setCursorPosition(caret + static_cast<int>(text.size()));
    savedCaret_ = caret;
    return true;
}

// With no line selected nothing is written, so whatever the clipboard holds survives.
void Tfrmnumora::CopyClick() {
    if (SelectedLine() >= 0)
        QGuiApplication::clipboard()->setText(TrimmedSelectedText());
}

// Inserts what Copy puts on the clipboard; with no line selected that is the empty text, not
// whatever the clipboard held before.
void Tfrmnumora::AddClick() {
    CopyClick();
    sbaddClick();
}

}  // namespace numora
