#include "ui/catalog/catalog_placement.h"

#include <algorithm>

namespace numora {
namespace {

// The first coordinate from which length fits between low and high, inclusive.
int KeptWithin(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length + 1));
}

}  // namespace

QPoint CatalogPosition(const QRect& calculator, const QSize& frame, const QRect& screen,
                       std::optional<QPoint> last) {
    QPoint corner;
    if (last) {
        corner = *last + QPoint(kCatalogCascade, kCatalogCascade);
    } else {
        const bool roomOnTheRight = calculator.right() + frame.width() <= screen.right();
        corner = QPoint(roomOnTheRight ? calculator.right() + 1 : calculator.left() - frame.width(),
                        calculator.top());
    }
    return {KeptWithin(corner.x(), frame.width(), screen.left(), screen.right()),
            KeptWithin(corner.y(), frame.height(), screen.top(), screen.bottom())};
}

}  // namespace numora
