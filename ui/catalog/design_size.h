// The catalog window's controls keep the sizes they were drawn with at the window's 8-point design
// font, grown with the desktop's font as every window's measures are (UiPixels): exactly those
// whose need does not follow from their content (value fields, lists), at least the others, which
// grow further where their text needs it.
#pragma once

#include <QSize>

class QWidget;

namespace numora {

// The catalog window's design font, in points.
inline constexpr int kCatalogPointSize = 8;

// Holds the widget at exactly the design size, now and after each change of its font; where its
// content needs more, as a field does with the taller characters of a Chinese or Japanese font,
// at what it needs.
void KeepDesignSize(QWidget& widget, QSize design);

// Holds the widget at least at the design size; layouts may give it more.
void KeepDesignMinimum(QWidget& widget, QSize design);

}  // namespace numora
