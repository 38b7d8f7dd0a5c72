// The windows the calculator opens: the catalog, the options dialog and the about box.
#include "settings/settings_file.h"
#include "ui/catalog/catalog_window.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main/main_window.h"

namespace numora {

void Tfrmnumora::sbcatalogClick() {
    (new Tfrmcatalog(edtcommand))->show();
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
