// Controls whose need does not follow from their content (value fields, lists) keep the size the
// catalog window was drawn with at its 8-point design font, and grow in proportion when their font
// is larger.
#pragma once

#include <QSize>

class QWidget;

namespace numora {

// The catalog window's design font, in points.
inline constexpr int kCatalogPointSize = 8;

// The design size at the widget's font: as given at the design font, grown in proportion when the
// widget's font is higher than its family at the design size.
QSize ScaledToFont(const QWidget& widget, QSize design);

// Holds the widget at exactly the design size scaled to its font, now and after each change of
// its font.
void KeepDesignSize(QWidget& widget, QSize design);

// Holds the widget at least at the design size scaled to its font; layouts may give it more.
void KeepDesignMinimum(QWidget& widget, QSize design);

}  // namespace numora
