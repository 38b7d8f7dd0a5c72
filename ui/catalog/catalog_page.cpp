/*
 * Stacks a page's parts in one column, in the order of the calls: controls, then the list of rows,
 * then the buttons. A derived page must call AddRowList before AddRowButtons, before StatusText
 * and before it first shows, since these use list_, which is null until then.
 */
#include "ui/catalog/catalog_page.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QShowEvent>

#include "ui/catalog/design_size.h"
#include "ui/common/fitted_button.h"
#include "ui/common/ui_font.h"

namespace numora {
namespace {

constexpr int kRightMargin = 8;  // right of the group boxes, the list and the buttons

// The items of a row of the page, kept out of the page's right margin and inset by inset design
// pixels more on either side.
QHBoxLayout* InsetRow(int inset) {
    // Created without a parent: the row belongs to the page once column_ takes it with addLayout.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(UiPixels(QMargins(inset, 0, kRightMargin + inset, 0)));
    row->setSpacing(0);
    return row;
}

}  // namespace

CatalogPage::CatalogPage(QString statusTemplate)
    : statusTemplate_(std::move(statusTemplate)), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(UiPixels(QMargins(0, 4, 0, 9)));
    column_->setSpacing(0);
}

void CatalogPage::AddControl(QWidget* control, int gap) {
    QHBoxLayout* row = InsetRow(0);
    row->addWidget(control);
    AddControls(row, gap);
}

void CatalogPage::AddControls(QLayout* controls, int gap) {
    column_->addSpacing(UiPixels(gap));
    column_->addLayout(controls);
}

// Counts the rows the list holds at the call, so a page that refills its list has to emit
// StatusTextChanged itself.
QString CatalogPage::StatusText() const {
    return statusTemplate_.arg(list_->count());
}

void CatalogPage::AddRowList(QListWidget* list, int gap) {
    list_ = list;
    QHBoxLayout* row = InsetRow(2);
    row->addWidget(list);
    column_->addSpacing(UiPixels(gap));
    // Stretch 1, against 0 for the controls and the foot, gives the list the height to spare.
    column_->addLayout(row, 1);
}

QPushButton* CatalogPage::AddRowButtons(const QString& namePrefix, const std::function<void()>& add,
                                        const std::function<void()>& copy) {
    QPushButton* copyButton = NewCatalogButton(tr("C&opy"), namePrefix + "CopyButton", this);
    QPushButton* addButton = NewCatalogButton(tr("&Add"), namePrefix + "AddButton", this);
    QPushButton* closeButton = NewCatalogButton(tr("&Close"), namePrefix + "CloseButton", this);
    QHBoxLayout* foot = InsetRow(4);
    foot->addWidget(copyButton);
    foot->addSpacing(UiPixels(13));
    foot->addWidget(addButton);
    foot->addStretch();
    foot->addWidget(closeButton);
    column_->addSpacing(UiPixels(11));
    column_->addLayout(foot);

    // setTabOrder needs both widgets in one window; adding the rows to column_ has already made
    // the list a child of this page.
    setTabOrder(list_, copyButton);
    setTabOrder(copyButton, addButton);
    setTabOrder(addButton, closeButton);
    connect(copyButton, &QPushButton::clicked, this, copy);
    connect(addButton, &QPushButton::clicked, this, add);
    // The double-clicked item is not passed on, as add takes no arguments; add has to find the row
    // itself.
    connect(list_, &QListWidget::itemDoubleClicked, this, add);
    connect(closeButton, &QPushButton::clicked, this, &CatalogPage::CloseRequested);
    return closeButton;
}

void CatalogPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only when the page itself becomes visible, not when the window comes back from the taskbar.
    if (!event->spontaneous())
        list_->setFocus();
}

QPushButton* NewCatalogButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new FittedButton(caption, parent);
    button->setObjectName(name);
    KeepDesignMinimum(*button, QSize(75, 25));
    return button;
}

}  // namespace numora
