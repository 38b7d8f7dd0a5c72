// The windows the calculator opens: the catalog, the options dialog and the about box.
#include "session/calculator_session.h"
#include "ui/catalog/catalog_window.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main/main_window.h"

namespace numora {

// Where each catalog window stands as it hides is kept, for the next one to open there.
void CalculatorWindow::OpenCatalog() {
    auto* catalog = new CatalogWindow(this);
    connect(catalog, &CatalogWindow::AddRequested, this, &CalculatorWindow::InsertCatalogText);
    catalog->installEventFilter(this);
    PlaceCatalog(*catalog);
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
