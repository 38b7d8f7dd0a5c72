/*
 * Chooses a corner from the last catalog window or the calculator, then has KeptWithin fit the
 * frame to the screen.
 */
#include "ui/catalog/catalog_placement.h"

#include "ui/common/screen_placement.h"

namespace numora {

QPoint CatalogPosition(const QRect& calculator, const QSize& frame, const QRect& screen,
                       std::optional<QPoint> last) {
    QPoint corner;
    if (last) {
        corner = *last + QPoint(kCatalogCascade, kCatalogCascade);
    } else {
        // right() is the last column inside: a calculator ending at 299 and a frame 200 wide fill
        // 300 to 499, so screen.right() must be at least 499.
        const bool roomOnTheRight = calculator.right() + frame.width() <= screen.right();
        corner = QPoint(roomOnTheRight ? calculator.right() + 1 : calculator.left() - frame.width(),
                        calculator.top());
    }
    return KeptWithin(QRect(corner, frame), screen).topLeft();
}

}  // namespace numora
