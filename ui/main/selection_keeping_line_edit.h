// A one-line edit field that keeps its selection and caret while another control has the focus,
// so that the history list and the buttons act on what the user had selected in it.
#pragma once

#include <QLineEdit>

namespace numora {

class SelectionKeepingLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace numora
