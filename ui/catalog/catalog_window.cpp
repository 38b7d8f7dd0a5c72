#include "ui/catalog/catalog_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>

#include "engine/engine_settings.h"
#include "ui/catalog/constants_page.h"
#include "ui/catalog/converter_page.h"
#include "ui/catalog/functions_page.h"
#include "ui/catalog/popup_menus.h"
#include "ui/common/ui_font.h"

namespace numora {

Tfrmcatalog::Tfrmcatalog(QWidget* calculator) : Tfrmcatalog(calculator, LocaleDecimalSeparator()) {}

Tfrmcatalog::Tfrmcatalog(QWidget* calculator, char decimalSeparator)
    // A dialog, not a plain window, for the window manager to keep it above the calculator
    // window; it is not modal.
    : QMainWindow(calculator != nullptr ? calculator->window() : nullptr,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The calculator window alone decides when the program ends; then this window goes too.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
    setWindowTitle("Catalog");
    setFont(UiFont(8));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    pcfunctions = new QTabWidget(client);
    pcfunctions->setObjectName("pcfunctions");
    pcfunctions->setGeometry(2, 2, 299, 429);
    sbcinfo = new QLabel(this);
    sbcinfo->setObjectName("sbcinfo");
    sbcinfo->setFixedWidth(150);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(sbcinfo);

    auto* menus = new PopupMenus(this);
    AddPage(new FunctionsPage(*menus), "TabSheet1", "Functions");
    AddPage(new ConverterPage(decimalSeparator, *menus), "TabSheet2", "Conversion factors");
    AddPage(new ConstantsPage(decimalSeparator, *menus, pcfunctions), "TabSheet3", "Constant");
    pcfunctions->setCurrentIndex(1);
    pcfunctionsChange();
    connect(pcfunctions, &QTabWidget::currentChanged, this, &Tfrmcatalog::pcfunctionsChange);

    setFixedSize(303, 452);
}

void Tfrmcatalog::AddPage(CatalogPage* page, const QString& name, const QString& caption) {
    page->setObjectName(name);
    pcfunctions->addTab(page, caption);
    connect(page, &CatalogPage::StatusTextChanged, sbcinfo, &QLabel::setText);
    connect(page, &CatalogPage::CloseRequested, this, &QWidget::close);
    connect(page, &CatalogPage::AddRequested, this, &Tfrmcatalog::AddRequested);
}

// Esc reaches the window when no control of it uses the key, as in a dialog.
void Tfrmcatalog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Tfrmcatalog::pcfunctionsChange() {
    sbcinfo->setText(static_cast<CatalogPage*>(pcfunctions->currentWidget())->StatusText());
}

}  // namespace numora
