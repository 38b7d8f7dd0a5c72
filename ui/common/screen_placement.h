// Where a window goes on the screens there are.
#pragma once

#include <QMargins>
#include <QRect>
#include <optional>
#include <vector>

namespace numora {

// The rectangle moved no further than needed to lie within the area; where it is wider or taller
// than the area, its left or top edge on the area's.
QRect KeptWithin(const QRect& rect, const QRect& area);

// Where a window's client area goes that stood at saved, with a frame of those margins around it,
// on the screens there are (the areas of them that windows may take): on the screen that holds
// most of its frame, or on the nearest one when none holds any of it; no larger than the screen
// shows with the frame, and moved just far enough for the frame to lie wholly on the screen.
// Nothing when there is no screen.
std::optional<QRect> PlacedOnScreens(const QRect& saved, const QMargins& frame,
                                     const std::vector<QRect>& screens);

// The areas that windows may take on the screens there are now, the primary screen's first.
std::vector<QRect> AvailableScreenAreas();

}  // namespace numora
