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
#include "catalog/menu_states.h"
#include "ui/catalog/popup_menus.h"
#include "ui/common/code_page_text.h"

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
    menus.Attach(owner,
                 {{"Add", QKeySequence(Qt::CTRL | Qt::Key_A), std::move(add)},
                  {"Copy", QKeySequence(Qt::CTRL | Qt::Key_C), std::move(copy)}},
                 [list, focusCounts](const std::vector<bool>& current) {
                     const bool on = RowItemsEnabled(list->count(), SelectedRow(*list) >= 0,
                                                     !focusCounts || list->hasFocus(), current[0]);
                     return std::vector<bool>{on, on};
                 });
}

void AttachFieldMenu(PopupMenus& menus, QLineEdit* field, const QKeySequence& deleteKey) {
    menus.Attach(
        field,
        {{"Copy", QKeySequence(Qt::CTRL | Qt::Key_C), [field] { field->copy(); }},
         {"Select all", QKeySequence(Qt::CTRL | Qt::Key_A), [field] { field->selectAll(); }},
         {"Delete", deleteKey,
          [field] {
              if (field->hasSelectedText())
                  field->del();
          }}},
        [field](const std::vector<bool>&) {
            const bool selection = field->hasSelectedText();
            return std::vector<bool>{selection, true, selection};
        });
}

}  // namespace numora
