#include "ui/catalog/catalog_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/engine_settings.h"
#include "ui/catalog/constants_page.h"
#include "ui/catalog/converter_page.h"
#include "ui/catalog/design_size.h"
#include "ui/catalog/fitted_tab_widget.h"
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
    setWindowTitle(tr("Catalog"));
    setFont(UiFont(kCatalogPointSize));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    pages_ = new FittedTabWidget;
    pages_->setObjectName("pages");
    // Every tab shown whole, however large the font.
    pages_->setUsesScrollButtons(false);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(UiPixels(QMargins(2, 2, 2, 3)));
    clientLayout->addWidget(pages_);
    status_ = new QLabel(this);
    status_->setObjectName("status");
    KeepDesignMinimum(*status_, QSize(150, 0));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(status_);

    AddPage(new FunctionsPage(*menus), "functionsPage", tr("Functions"));
    AddPage(new ConverterPage(decimalSeparator, *menus), "converterPage", tr("Conversion factors"));
    // "Constant" in the singular beside the plural captions: kept as users know it.
    AddPage(new ConstantsPage(decimalSeparator, *menus, pages_), "constantsPage", tr("Constant"));
    pages_->setCurrentIndex(1);
    ShowPageStatus();
    connect(pages_, &QTabWidget::currentChanged, this, &CatalogWindow::ShowPageStatus);

    // As large as the pages need, and no larger: it grows with its fonts. Sized at once, for the
    // calculator to place it before it shows.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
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
