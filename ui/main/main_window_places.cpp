// Where the calculator window and its catalog windows open, and where they were left. Places are
// client areas, which both X11 and Windows set exactly before a window shows; its frame's place
// would follow only once a window manager has framed it, and differs between them.
#include <QScreen>
#include <QWindow>

#include "session/calculator_session.h"
#include "ui/catalog/catalog_placement.h"
#include "ui/catalog/catalog_window.h"
#include "ui/common/screen_placement.h"
#include "ui/main/main_window.h"

namespace numora {
namespace {

// The top-left corner of the window's frame, from where its client area is on the screen, which
// the X server reports exactly, and the frame's margins; the window's own idea of its frame's place
// may lag behind the window manager's placement.
QPoint FrameCorner(const QWidget& window, const QMargins& margins) {
    return window.mapToGlobal(QPoint(0, 0)) - QPoint(margins.left(), margins.top());
}

}  // namespace

// At a first start the window keeps its designed size, and the system places it.
void CalculatorWindow::ShowWhereLeft() {
    if (const std::optional<CalculatorPlace> place = session_.Places().calculator) {
        // Made at its place, which is then the place it is restored to from maximized: a platform
        // may take no other geometry while the window is to show maximized.
        setGeometry(place->x, place->y, place->width, place->height);
        create();
        KeepFrameOnScreens();
        if (place->maximized) {
            setWindowState(windowState() | Qt::WindowMaximized);
        } else {
            windowHandle()->installEventFilter(this);  // kept on the screens again once framed
        }
    }
    show();
}

// Where the system draws the frame (Windows), its margins are known as soon as the window is made;
// a window manager frames the window only as it shows it, and the frame is kept on the screens
// once it shows (eventFilter). A window larger than the screen left grows again to the size its
// controls need.
void CalculatorWindow::KeepFrameOnScreens() {
    if (const std::optional<QRect> placed =
            PlacedOnScreens(geometry(), windowHandle()->frameMargins(), AvailableScreenAreas());
        placed && *placed != geometry()) {
        setGeometry(*placed);
    }
}

// The window's size and place when not maximized, and the newest catalog window still open.
void CalculatorWindow::KeepPlaces() {
    const QRect normal = normalGeometry();
    session_.KeepCalculatorPlace(
        {normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()});
    const QList<CatalogWindow*> catalogs = findChildren<CatalogWindow*>();
    for (auto catalog = catalogs.rbegin(); catalog != catalogs.rend(); ++catalog) {
        if ((*catalog)->isVisible()) {
            KeepCatalogPlace(**catalog);
            return;
        }
    }
}

void CalculatorWindow::KeepCatalogPlace(const CatalogWindow& catalog) {
    const QPoint corner = catalog.geometry().topLeft();
    session_.KeepCatalogPlace({corner.x(), corner.y()});
}

// A catalog window opens where the last one was left, kept on the screens there are now, or else
// beside this one; a further one offset from the last still open, so that none hides another or
// the calculator's buttons. The window manager frames it as this one.
void CalculatorWindow::PlaceCatalog(CatalogWindow& catalog) {
    const QMargins margins = windowHandle()->frameMargins();
    const bool anotherOpen = lastCatalog_ && lastCatalog_->isVisible();
    if (const std::optional<CatalogPlace> left = session_.Places().catalog; left && !anotherOpen) {
        const QRect saved(QPoint(left->x, left->y), catalog.size());
        if (const std::optional<QRect> placed =
                PlacedOnScreens(saved, margins, AvailableScreenAreas())) {
            catalog.setGeometry(QRect(placed->topLeft(), catalog.size()));
            return;
        }
    }
    const QRect frame(FrameCorner(*this, margins), size().grownBy(margins));
    const std::optional<QPoint> last =
        anotherOpen ? std::optional(FrameCorner(*lastCatalog_, margins)) : std::nullopt;
    const QPoint corner = CatalogPosition(frame, catalog.size().grownBy(margins),
                                          screen()->availableGeometry(), last);
    // The client area's place, which the window manager keeps as it is.
    catalog.setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), catalog.size()));
}

}  // namespace numora
