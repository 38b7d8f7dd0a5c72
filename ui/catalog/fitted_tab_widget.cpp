/*
 * Replaces the height in both of QTabWidget's size hints with the tallest page's height plus the
 * frame's, and keeps the width Qt computes.
 */
#include "ui/catalog/fitted_tab_widget.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <algorithm>

namespace numora {

QSize FittedTabWidget::sizeHint() const {
    return Fitted(QTabWidget::sizeHint(), &QWidget::sizeHint);
}

QSize FittedTabWidget::minimumSizeHint() const {
    return Fitted(QTabWidget::minimumSizeHint(), &QWidget::minimumSizeHint);
}

int FittedTabWidget::FrameHeight() const {
    constexpr int kLarge = 10000;  // any frame larger than the tab bar
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, kLarge, kLarge);
    // Only the difference counts: a contents rectangle 9970 high leaves 30 for the tab bar and
    // frame.
    return kLarge -
           style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).height();
}

QSize FittedTabWidget::Fitted(QSize hint, QSize (QWidget::*pageHint)() const) const {
    int pages = 0;
    // Hidden pages count too, so changing tabs leaves the hint alone; without pages only the
    // frame's height remains.
    for (int index = 0; index < count(); ++index)
        pages = std::max(pages, (widget(index)->*pageHint)().height());
    return {hint.width(), pages + FrameHeight()};
}

}  // namespace numora
