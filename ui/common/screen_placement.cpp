/*
 * Fits a saved window onto the present screens by rectangle arithmetic. The frame is added first,
 * then a screen is picked, the size capped and the position clamped, and the frame is taken off
 * again, so both input and result are client areas.
 */
#include "ui/common/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace numora {
namespace {

// The first coordinate from which length fits between low and high, inclusive.
int StartWithin(int start, int length, int low, int high) {
    // Both ends are inclusive, hence the + 1: between 0 and 99 a length of 30 starts at 70 at the
    // latest. A length of 120 would give -20, which max raises to low.
    return std::max(low, std::min(start, high - length + 1));
}

int64_t OverlapArea(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : int64_t{common.width()} * common.height();
}

int64_t SquaredGap(const QRect& a, const QRect& b) {
    // Zero where the two ranges overlap on this axis.
    const int64_t across = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int64_t down = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return across * across + down * down;
}

// The screen that holds most of the rectangle, the nearest one when none holds any of it; of
// screens alike, the first.
const QRect& ScreenFor(const QRect& rect, const std::vector<QRect>& screens) {
    const auto rank = [&](const QRect& screen) {
        // The overlap is negated so that the largest ranks lowest; the gap decides only between
        // equal overlaps.
        return std::pair(-OverlapArea(rect, screen), SquaredGap(rect, screen));
    };
    return *std::min_element(screens.begin(), screens.end(),
                             [&](const QRect& a, const QRect& b) { return rank(a) < rank(b); });
}

}  // namespace

QRect KeptWithin(const QRect& rect, const QRect& area) {
    return {QPoint(StartWithin(rect.left(), rect.width(), area.left(), area.right()),
                   StartWithin(rect.top(), rect.height(), area.top(), area.bottom())),
            rect.size()};
}

std::optional<QRect> PlacedOnScreens(const QRect& saved, const QMargins& frame,
                                     const std::vector<QRect>& screens) {
    // ScreenFor dereferences the smallest element, so it needs at least one screen.
    if (screens.empty())
        return std::nullopt;
    const QRect framed = saved.marginsAdded(frame);
    const QRect& screen = ScreenFor(framed, screens);
    const QRect fitted(framed.topLeft(), framed.size().boundedTo(screen.size()));
    return KeptWithin(fitted, screen).marginsRemoved(frame);
}

std::vector<QRect> AvailableScreenAreas() {
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(screen->availableGeometry());
    return areas;
}

}  // namespace numora
