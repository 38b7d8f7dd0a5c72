#include "ui/catalog/page_controls.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "catalog/catalog_rows.h"
#include "ui/common/code_page_text.h"
#include "ui/common/menu_rules.h"
#include "ui/common/popup_menus.h"

namespace numora {

QGroupBox* AddGroupBox(QWidget* page, const QString& name, const QString& caption, int top) {
    auto* box = new QGroupBox(caption, page);
    box->setObjectName(name);
    box->setGeometry(0, top, 287, 45);
    return box;
}

void PlaceInGroupBox(QGroupBox* box, QWidget* control) {
    control->setFixedSize(151, 21);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->addWidget(control, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

QComboBox* AddCategoryList(QGroupBox* box, const QString& name, std::span<const Category> choices) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    PlaceInGroupBox(box, list);
    for (const Category& choice : choices)
        list->addItem(FromCp1252(choice.name));
    list->setCurrentIndex(0);
    return list;
}

QListWidget* AddRowList(QWidget* page, const QString& name, int top, int height) {
    auto* list = new QListWidget(page);
    list->setObjectName(name);
    list->setGeometry(2, top, 283, height);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    return list;
}

void ShowRows(QListWidget& list, std::span<const std::string_view> rows, bool selectFirst) {
    const QSignalBlocker blocker(list);
    list.clear();
    for (std::string_view row : rows)
        list.addItem(FromCp1252(row));
    if (selectFirst)
        list.setCurrentRow(0);
}

int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

void SelectRow(QListWidget& list, int row) {
    const QSignalBlocker blocker(list);
    list.setCurrentRow(row);
}

std::optional<QString> SelectedRowText(const QListWidget& list) {
    const int row = SelectedRow(list);
    if (row < 0)
        return std::nullopt;
    return list.item(row)->text();
}

std::optional<QString> SelectedRowNumber(const QListWidget& list, char separator) {
    const std::optional<QString> row = SelectedRowText(list);
    if (!row)
        return std::nullopt;
    return FromCp1252(LocalizedRowNumber(ToCp1252(*row), separator));
}

void CopyToClipboard(const std::optional<QString>& text) {
    if (text)
        QGuiApplication::clipboard()->setText(*text);
}

void AttachRowMenu(PopupMenus& menus, QWidget* owner, const QListWidget* list, bool focusCounts,
                   std::function<void()> add, std::function<void()> copy) {
    const auto enabled = [list, focusCounts](bool current) {
        const bool chosen = SelectedRow(*list) >= 0 && (!focusCounts || list->hasFocus());
        return RowItemsEnabled(list->count(), chosen, current);
    };
    menus.Attach(owner, {{.caption = "Add",
                          .shortcut = QKeySequence(Qt::CTRL | Qt::Key_A),
                          .trigger = std::move(add),
                          .enabled = enabled},
                         {.caption = "Copy",
                          .shortcut = QKeySequence(Qt::CTRL | Qt::Key_C),
                          .trigger = std::move(copy),
                          .enabled = enabled}});
}

void AttachFieldMenu(PopupMenus& menus, QLineEdit* field, const QKeySequence& deleteKey) {
    const auto selection = [field](bool) { return field->hasSelectedText(); };
    menus.Attach(field, {{.caption = "Copy",
                          .shortcut = QKeySequence(Qt::CTRL | Qt::Key_C),
                          .trigger = [field] { field->copy(); },
                          .enabled = selection},
                         {.caption = "Select all",
                          .shortcut = QKeySequence(Qt::CTRL | Qt::Key_A),
                          .trigger = [field] { field->selectAll(); }},
                         {.caption = "Delete",
                          .shortcut = deleteKey,
                          .trigger =
                              [field] {
                                  if (field->hasSelectedText())
                                      field->del();
                              },
                          .enabled = selection}});
}

}  // namespace numora
