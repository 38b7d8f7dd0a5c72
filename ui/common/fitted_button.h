// A push button as large as its text and icon need, and never smaller than its minimum size. A
// style widens every button with text to a width of its own (80 pixels in Fusion), which would
// widen the narrower buttons of the dialogs and the catalog, and their windows with them.
#pragma once

#include <QPushButton>

namespace numora {

class FittedButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace numora
