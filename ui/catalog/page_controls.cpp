/*
 * Builds the group boxes, category lists, row lists and menus of the catalog pages and reads the
 * user's choice back from them. Every list item carries an index as its user data: a category's
 * place among the choices, or a row's place in its source table. Pages look their data up by that
 * index and never by the translated or converted text on screen. Changes the code makes to a row
 * list are silent, so the caller has to refresh whatever depends on the selection.
 */
#include "ui/catalog/page_controls.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "ui/catalog/catalog_page.h"
#include "ui/catalog/current_row_focus.h"
#include "ui/catalog/design_size.h"
#include "ui/common/code_page_text.h"
#include "ui/common/menu_rules.h"
#include "ui/common/popup_menus.h"
#include "ui/common/ui_font.h"

namespace numora {

QString CatalogText(std::string_view text) {
    // The copy supplies the terminating null that translate needs and a string_view does not
    // promise; it lives until the call returns.
    return QCoreApplication::translate(kCatalogContext, std::string(text).c_str());
}

QGroupBox* NewGroupBox(const QString& name, const QString& caption) {
    auto* box = new QGroupBox(caption);
    box->setObjectName(name);
    KeepDesignMinimum(*box, QSize(287, 45));
    return box;
}

QGroupBox* NewCategoryBox(const QString& name) {
    return NewGroupBox(name, CatalogPage::tr("Show by category"));
}

void PlaceInGroupBox(QGroupBox* box, QWidget* control) {
    // Constructed on the box, the layout installs itself there, and adding the control makes it
    // the box's child.
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(UiPixels(8), 0, 0, 0);
    layout->addWidget(control, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

QComboBox* AddCategoryList(QGroupBox* box, const QString& name, const QString& accessibleName,
                           std::span<const Category> choices) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    // Named on Windows by its own name and on Linux, where the name of a drop-down list is its
    // chosen item, by the box's, which would otherwise repeat from page to page.
    list->setAccessibleName(accessibleName);
    box->setAccessibleName(accessibleName);
    // Wider where its longest choice needs it.
    KeepDesignMinimum(*list, QSize(151, 21));
    // Fixed holds the list at its size hint, which follows its choices, but never below the design
    // minimum set above.
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    PlaceInGroupBox(box, list);
    // The index is stored as std::size_t, the type ChosenCategory reads back.
    for (std::size_t index = 0; index < choices.size(); ++index)
        list->addItem(CatalogText(choices[index].name), QVariant::fromValue(index));
    list->setCurrentIndex(0);
    return list;
}

const Category& ChosenCategory(const QComboBox& list, std::span<const Category> choices) {
    // Needs the same choices the list was filled with. A list without a current item yields index
    // 0, so choices must not be empty.
    return choices[list.currentData().value<std::size_t>()];
}

QListWidget* NewRowList(const QString& name, const QString& accessibleName, int height) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    KeepDesignMinimum(*list, QSize(283, height));
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view measures one row and takes its height for the others, so rows have to be equally
    // high.
    list->setUniformItemSizes(true);
    TellCurrentRowOnFocus(*list);
    return list;
}

void ShowRows(QListWidget& list, std::span<const CatalogRow> rows, bool selectFirst) {
    // Blocks the list's own signals until the function returns, through both the clearing and the
    // new selection; the model still tells the view of the changes.
    const QSignalBlocker blocker(list);
    list.clear();
    for (const CatalogRow& row : rows) {
        // Passing the list appends the item and makes the list its owner, so clear() above deletes
        // the items of the previous call.
        auto* item = new QListWidgetItem(FromCp1252(row.text), &list);
        item->setData(Qt::UserRole, QVariant::fromValue(row.index));
    }
    // With no rows this selects nothing, and SelectedRow then gives -1.
    if (selectFirst)
        list.setCurrentRow(0);
}

int SelectedRow(const QListWidget& list) {
    // Asks for the selection, not the current row, because a row can be current without being
    // selected.
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

void SelectRow(QListWidget& list, int row) {
    const QSignalBlocker blocker(list);
    list.setCurrentRow(row);
}

std::optional<std::size_t> SelectedTableIndex(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // Differs from SelectedRow where the rows are a run of the table: in a run starting at 40 the
    // third row is row 2 but gives 42.
    return selected.first()->data(Qt::UserRole).value<std::size_t>();
}

void CopyToClipboard(const std::optional<QString>& text) {
    if (text)
        QGuiApplication::clipboard()->setText(*text);
}

void AttachRowMenu(PopupMenus& menus, QWidget* owner, const QListWidget* list, bool focusCounts,
                   std::function<void()> add, std::function<void()> copy) {
    // Both items share this test. With focusCounts a selected row stops counting once the focus
    // leaves the list, so a neighbouring field can use the same keys. The list is held by pointer
    // and has to outlive the menu.
    const auto enabled = [list, focusCounts](bool current) {
        const bool chosen = SelectedRow(*list) >= 0 && (!focusCounts || list->hasFocus());
        return RowItemsEnabled(list->count(), chosen, current);
    };
    menus.Attach(owner, {{.caption = CatalogPage::tr("Add"),
                          .shortcut = QKeySequence(Qt::CTRL | Qt::Key_A),
                          .trigger = std::move(add),
                          .enabled = enabled},
                         {.caption = CatalogPage::tr("Copy"),
                          .shortcut = QKeySequence(Qt::CTRL | Qt::Key_C),
                          .trigger = std::move(copy),
                          .enabled = enabled}});
}

void AttachFieldMenu(PopupMenus& menus, QLineEdit* field, const QKeySequence& deleteKey) {
    // Depends on the field alone; the item's current state is ignored.
    const auto selection = [field](bool) { return field->hasSelectedText(); };
    menus.Attach(field, {{.caption = CatalogPage::tr("Copy"),
                          .shortcut = QKeySequence(Qt::CTRL | Qt::Key_C),
                          .trigger = [field] { field->copy(); },
                          .enabled = selection},
                         {.caption = CatalogPage::tr("Select all"),
                          .shortcut = QKeySequence(Qt::CTRL | Qt::Key_A),
                          .trigger = [field] { field->selectAll(); }},
                         {.caption = CatalogPage::tr("Delete"),
                          .shortcut = deleteKey,
                          .trigger =
                              [field] {
                                  // Without a selection del() would remove the character to the
                                  // right of the cursor.
                                  if (field->hasSelectedText())
                                      field->del();
                              },
                          .enabled = selection}});
}

}  // namespace numora
