// A check box whose text wraps to the width its layout gives it, which QCheckBox's own text never
// does: the box, and beside it a word-wrapped label that a click toggles the box through, as it
// would through its own text. Screen readers call the box by the text.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace numora {

class WrappingCheckBox : public QWidget {
    Q_OBJECT
public:
    WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

    QCheckBox& Box() const { return *box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* box_;
    QLabel* text_;
};

}  // namespace numora
