// A tab widget as high as its pages and the style's frame around them need. QTabWidget's own size
// hints add the tab bar's whole height to the pages' although the frame's edge lies under the tab
// bar, so laid out at its hint it would give its pages a few pixels more than they ask for.
#pragma once

#include <QTabWidget>

namespace numora {

class FittedTabWidget : public QTabWidget {
    Q_OBJECT
public:
    using QTabWidget::QTabWidget;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // What the tab bar and the frame add to the pages' height, measured with the style.
    int FrameHeight() const;
    // hint with its height made that of the tallest page's by pageHint, and the frame's.
    QSize Fitted(QSize hint, QSize (QWidget::*pageHint)() const) const;
};

}  // namespace numora
