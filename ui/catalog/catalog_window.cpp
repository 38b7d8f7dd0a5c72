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
#include "ui/common/popup_menus.h"
#include "ui/common/ui_font.h"

namespace numora {

CatalogWindow::CatalogWindow(QWidget* calculator)
    : CatalogWindow(calculator, LocaleDecimalSeparator()) {}

CatalogWindow::CatalogWindow(QWidget* calculator, char decimalSeparator)
    // A dialog, not a plain window, for the window manager to keep it above the calculator
    // window; it is not modal.
    : QMainWindow(calculator != nullptr ? calculator->window() : nullptr,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint) {
    auto* menus = new PopupMenus(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The calculator window alone decides when the program ends; then this window goes too.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
    setWindowTitle("Catalog");
    setFont(UiFont(8));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    pages_ = new QTabWidget(client);
    pages_->setObjectName("pages");
    pages_->setGeometry(2, 2, 299, 429);
    status_ = new QLabel(this);
    status_->setObjectName("status");
    status_->setFixedWidth(150);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(status_);

    AddPage(new FunctionsPage(*menus), "functionsPage", "Functions");
    AddPage(new ConverterPage(decimalSeparator, *menus), "converterPage", "Conversion factors");
    // "Constant" in the singular beside the plural captions: kept as users know it.
    AddPage(new ConstantsPage(decimalSeparator, *menus, pages_), "constantsPage", "Constant");
    pages_->setCurrentIndex(1);
    ShowPageStatus();
    connect(pages_, &QTabWidget::currentChanged, this, &CatalogWindow::ShowPageStatus);

    setFixedSize(303, 452);
}

void CatalogWindow::AddPage(CatalogPage* page, const QString& name, const QString& caption) {
    page->setObjectName(name);
    pages_->addTab(page, caption);
    connect(page, &CatalogPage::StatusTextChanged, status_, &QLabel::setText);
    connect(page, &CatalogPage::CloseRequested, this, &QWidget::close);
    connect(page, &CatalogPage::AddRequested, this, &CatalogWindow::AddRequested);
}

// Esc reaches the window when no control of it uses the key, as in a dialog.
void CatalogWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CatalogWindow::ShowPageStatus() {
    status_->setText(static_cast<CatalogPage*>(pages_->currentWidget())->StatusText());
}

}  // namespace numora
