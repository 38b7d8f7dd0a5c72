// The command line's field. It keeps its selection and caret while another control has the focus,
// so that the history list and the buttons act on what the user had selected in it. It takes in
// every text as one line, whichever way the text comes (the clipboard by keys or the popup menu,
// X11's selection by the middle button, a drop, an insertion): line breaks and tabs become
// blanks. And it never cuts a text to its maximum length: a text that would make it longer is
// refused whole, and the field stays as it was.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace numora {

class CommandLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Puts text in place of the selection, or at the caret, and the caret advance characters
    // past where it begins, with nothing selected. False when the text is refused.
    bool InsertText(const QString& text, int advance);

    // The field's own paste of the clipboard's text in place of the selection.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

signals:
    // A text was refused: with it the line would have held length characters.
    void TextRefused(qsizetype length);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether the line may hold length characters; says so by TextRefused when it may not.
    bool Fits(qsizetype length);
};

}  // namespace numora
