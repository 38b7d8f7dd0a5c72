// A panel of the status bar: as wide as designed, or wider where its text needs more in the font
// the desktop gives, so that the status bar, and the window with it, never cuts the text.
#pragma once

#include <QLabel>

namespace numora {

class StatusPanel : public QLabel {
public:
    StatusPanel(int designedWidth, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int designedWidth_;
};

}  // namespace numora
