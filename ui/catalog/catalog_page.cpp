#include "ui/catalog/catalog_page.h"

#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace numora {

CatalogPage::CatalogPage(QString rowsName) : rowsName_(std::move(rowsName)) {}

QString CatalogPage::StatusText() const {
    return QString::number(list_->count()) + rowsName_;
}

void CatalogPage::SetRowList(QListWidget* list) {
    list_ = list;
}

QPushButton* CatalogPage::AddRowButtons(const QString& namePrefix, const std::function<void()>& add,
                                        const std::function<void()>& copy) {
    const auto button = [this, &namePrefix](const QString& name, const QString& caption, int left) {
        auto* result = new QPushButton(caption, this);
        result->setObjectName(namePrefix + name);
        result->setGeometry(left, 368, 75, 25);
        return result;
    };
    QPushButton* copyButton = button("CopyButton", "C&opy", 4);
    QPushButton* addButton = button("AddButton", "&Add", 92);
    QPushButton* closeButton = button("CloseButton", "&Close", 208);
    setTabOrder(list_, copyButton);
    setTabOrder(copyButton, addButton);
    setTabOrder(addButton, closeButton);
    connect(copyButton, &QPushButton::clicked, this, copy);
    connect(addButton, &QPushButton::clicked, this, add);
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

}  // namespace numora
