// The windows the calculator opens: the catalog, the options dialog and the about box.
#include <QScreen>

#include "settings/settings_file.h"
#include "ui/catalog/catalog_placement.h"
#include "ui/catalog/catalog_window.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main/main_window.h"

namespace numora {

// Each catalog window opens beside this one, a further one offset from the last, so that none
// hides another or the calculator's buttons.
void Tfrmnumora::sbcatalogClick() {
    auto* catalog = new Tfrmcatalog(edtcommand);
    // The new window's frame is not known before it shows; the window manager frames it as this
    // one.
    const QSize frame = catalog->size() + frameGeometry().size() - size();
    const std::optional<QPoint> last =
        lastCatalog_ ? std::optional(lastCatalog_->pos()) : std::nullopt;
    catalog->move(CatalogPosition(frameGeometry(), frame, screen()->availableGeometry(), last));
    catalog->show();
    lastCatalog_ = catalog;
}

// The options reach the window through the file only, so it is read again however the dialog
// closed: a file changed by hand meanwhile takes effect too.
void Tfrmnumora::sbconfigClick() {
    {
        Tfrmoptions dialog(files_.settings, this);
        dialog.exec();
    }
    ReadSettingsFile(kAngleDefaultAfterOptions);
}

void Tfrmnumora::sbaboutClick() {
    Tfrmabout box(this);
    box.exec();
}

}  // namespace numora
