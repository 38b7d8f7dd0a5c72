// The command line's field. It keeps its selection and caret while another control has the focus,
// so that the history list and the buttons act on what the user had selected in it. It takes in
// every text as one line of expression text, whichever way the text comes (typing, the clipboard
// by keys or the popup menu, X11's selection by the middle button, a drop): line breaks and tabs
// become blanks, and "π", "×", "÷" and "−" the engine's spellings. It never cuts a text to its
// maximum length: a text that would make it longer is refused whole, and the field stays as it
// was. Its undo keys ask the window, whose model keeps the edits.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace numora {

class CommandLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // The field's own paste of the clipboard's text in place of the selection.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

signals:
    // A text was refused: with it the line would have held length characters.
    void TextRefused(qsizetype length);
    void UndoRequested();
    void RedoRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The field's own insertion of line in place of the selection, unless it is refused.
    void InsertLine(const QString& line);
    // Whether the line may hold length characters; says so by TextRefused when it may not.
    bool Fits(qsizetype length);
};

}  // namespace numora
