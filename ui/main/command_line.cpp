// Editing the command line: insertions, back, caret moves, clearing, the clipboard, exit, and the
// field's own events.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include "ui/common/clipboard_text.h"
#include "ui/common/token_insertion.h"
#include "ui/main/history_model.h"
#include "ui/main/line_editing.h"
#include "ui/main/main_window.h"

namespace numora {
namespace {

void Show(QLineEdit& field, const EditedLine& edited) {
    field.setText(edited.text);
    field.setCursorPosition(edited.caret);
}

}  // namespace

void Tfrmnumora::InsertTokenClick(std::string_view token) {
    const QString text = QString::fromUtf8(token);
    InsertToken(*edtcommand, text, CaretAdvance(text));
}

// The caret goes behind the whole text, even behind a function's parentheses.
void Tfrmnumora::InsertCatalogText(const QString& text) {
    InsertToken(*edtcommand, text, static_cast<int>(text.size()));
}

void Tfrmnumora::sbbackClick() {
    const LineSelection selection = SelectionOf(*edtcommand);
    Show(*edtcommand, Backspace(edtcommand->text(), selection.start, selection.length));
}

void Tfrmnumora::sbleftClick() {
    const LineSelection selection = SelectionOf(*edtcommand);
    edtcommand->setCursorPosition(CaretLeft(selection.start, selection.length));
}

void Tfrmnumora::sbrightClick() {
    const LineSelection selection = SelectionOf(*edtcommand);
    edtcommand->setCursorPosition(
        CaretRight(static_cast<int>(edtcommand->text().size()), selection.start, selection.length));
}

void Tfrmnumora::sbclearClick() {
    Show(*edtcommand, ClearToEnd(edtcommand->text(), SelectionOf(*edtcommand).start));
}

void Tfrmnumora::sbclearallClick() {
    edtcommand->clear();
    history_->Clear();
    SaveHistory();
}

// With no text on the clipboard nothing is written back, so whatever else it holds survives.
void Tfrmnumora::sbpasteClick() {
    QString text;
    if (ClipboardHasText()) {
        QClipboard& clipboard = *QGuiApplication::clipboard();
        text = TrimControls(clipboard.text());
        clipboard.setText(text);
    }
    InsertToken(*edtcommand, text, static_cast<int>(text.size()));
}

void Tfrmnumora::SpeedButton1Click() {
    if (edtcommand->hasFocus()) {
        edtcommand->copy();
    } else if (lbdisplay->hasFocus()) {
        CopyClick();
    }
}

void Tfrmnumora::sbexitClick() {
    close();
}

void Tfrmnumora::Copy1Click() {
    edtcommand->copy();
}

void Tfrmnumora::Cut1Click() {
    edtcommand->cut();
}

void Tfrmnumora::Paste1Click() {
    edtcommand->paste();
}

void Tfrmnumora::Selectall1Click() {
    edtcommand->selectAll();
}

void Tfrmnumora::Delete1Click() {
    if (edtcommand->hasSelectedText())
        edtcommand->del();
}

void Tfrmnumora::edtcommandChange() {
    lbdisplay->viewport()->update();
    ScrollHistoryToEnd();
    activateWindow();  // the catalog's Add brings the calculator to the front
    edtcommand->setFocus();
    savedCaret_ = SelectionOf(*edtcommand).start;
}

bool Tfrmnumora::edtcommandKeyDown(const QKeyEvent& key) {
    if (RunShortcut(key, commandShortcuts_, &Tfrmnumora::edtcommandContextPopup))
        return true;
    const int start = SelectionOf(*edtcommand).start;
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            savedCaret_ = start;
            break;
        case Qt::Key_Up:
            sbupClick();
            savedCaret_ = start;
            break;
        case Qt::Key_Down:
            sbdownClick();
            savedCaret_ = start;
            break;
        default:
            break;
    }
    return false;
}

bool Tfrmnumora::edtcommandKeyPress(const QKeyEvent& key) {
    if (!IsCarriageReturn(key))
        return false;
    sbenterClick();
    return true;
}

}  // namespace numora
