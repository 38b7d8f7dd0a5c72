// The desktop's own user-interface font at the point sizes the windows are designed for, and the
// windows' measures in pixels, both grown in proportion when the desktop's font is larger than
// usual (a larger text size in the desktop's settings).
#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>

namespace numora {

// How much larger the application font that the desktop gives is than the usual one: 1 at the
// usual size or below it.
qreal UiScale();

// A designed point size grown by UiScale().
qreal UiPointSize(qreal designed);

// The application font's family at a designed point size grown by UiScale().
QFont UiFont(qreal pointSize, bool bold = false);

// A designed length in pixels grown by UiScale(), to whole pixels: the one rule by which every
// window's measures that its layouts and its style leave to it grow with the desktop's font.
int UiPixels(int designed);
QSize UiPixels(QSize designed);
QMargins UiPixels(const QMargins& designed);

}  // namespace numora
