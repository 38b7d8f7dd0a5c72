// The windows the calculator opens: the catalog, the options dialog and the about box.
#include <QScreen>
#include <QWindow>

#include "session/calculator_session.h"
#include "ui/catalog/catalog_placement.h"
#include "ui/catalog/catalog_window.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"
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

// Each catalog window opens beside this one, a further one offset from the last, so that none
// hides another or the calculator's buttons. The window manager frames it as this one.
void CalculatorWindow::OpenCatalog() {
    auto* catalog = new CatalogWindow(this);
    connect(catalog, &CatalogWindow::AddRequested, this, &CalculatorWindow::InsertCatalogText);
    const QMargins margins = windowHandle()->frameMargins();
    const QRect frame(FrameCorner(*this, margins), size().grownBy(margins));
    const std::optional<QPoint> last =
        lastCatalog_ ? std::optional(FrameCorner(*lastCatalog_, margins)) : std::nullopt;
    const QPoint corner = CatalogPosition(frame, catalog->size().grownBy(margins),
                                          screen()->availableGeometry(), last);
    // The client area's place, which the window manager keeps as it is.
    catalog->setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), catalog->size()));
    catalog->show();
    lastCatalog_ = catalog;
}

// The session takes saved options into use through the file, and reads it again when the dialog
// is cancelled too: however the dialog closed, a file changed by hand meanwhile takes effect.
void CalculatorWindow::OpenOptions() {
    OptionsDialog dialog(session_, this);
    dialog.LoadSettings();
    if (dialog.exec() != QDialog::Accepted)
        session_.ReloadSettings();
}

void CalculatorWindow::OpenAboutBox() {
    AboutBox box(this);
    box.exec();
}

}  // namespace numora
