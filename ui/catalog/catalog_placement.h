// Where a new catalog window opens: beside the calculator window, not over it and not over the
// catalog window opened before it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace numora {

// How far each further catalog window stands right of and below the last one.
inline constexpr int kCatalogCascade = 32;

// The top-left corner of a new catalog window's frame of size frame: right of the calculator's
// frame, or left of it when the screen has no room on the right; a further window offset from
// the last one's corner; always kept wholly on the screen where it fits.
QPoint CatalogPosition(const QRect& calculator, const QSize& frame, const QRect& screen,
                       std::optional<QPoint> last);

}  // namespace numora
