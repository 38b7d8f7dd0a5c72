// The controls and actions the three pages of the catalog window share. Sizes are the design's at
// the window's 8-point font; a larger font grows them in proportion (design_size.h).
#pragma once

#include <QKeySequence>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_content.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace numora {

class PopupMenus;

// A row of a catalog list: the text it shows (Windows-1252) and its place in the table it comes
// from, which the list's row carries as its data.
struct CatalogRow {
    std::string text;
    std::size_t index;
};

// The rows of a run of table, each with its place in the table; textOf gives a row's text.
template <typename Row, typename TextOf>
std::vector<CatalogRow> RunRows(std::span<const Row> table, RowRun run, TextOf textOf) {
    std::vector<CatalogRow> rows;
    for (std::size_t index = run.first; index < run.first + run.count; ++index)
        rows.push_back({textOf(table[index]), index});
    return rows;
}

// A word of the catalog's tables, a category name or a constant's description, in the user's
// language.
QString CatalogText(std::string_view text);

// A group box as wide as the page and at least 287 × 45, whose caption names what it holds.
QGroupBox* NewGroupBox(const QString& name, const QString& caption);

// The group box "Show by category" of a page's category list.
QGroupBox* NewCategoryBox(const QString& name);

// Puts a control at the left of a group box, below its caption.
void PlaceInGroupBox(QGroupBox* box, QWidget* control);

// The drop-down list of a category box, at least 151 × 21, called accessibleName, its choices in
// order, each carrying its place among them; "All" shown. The choices show in the user's language.
QComboBox* AddCategoryList(QGroupBox* box, const QString& name, const QString& accessibleName,
                           std::span<const Category> choices);

// The category the list shows, of the choices it was filled with.
const Category& ChosenCategory(const QComboBox& list, std::span<const Category> choices);

// A single-selection list, called accessibleName, at least 283 × height, whose current row screen
// readers are told of as it takes the focus.
QListWidget* NewRowList(const QString& name, const QString& accessibleName, int height);

// Replaces the list's rows; selects the first without raising the list's selection signal when
// selectFirst is set.
void ShowRows(QListWidget& list, std::span<const CatalogRow> rows, bool selectFirst);

// The selected row's index in the list, -1 when none is selected.
int SelectedRow(const QListWidget& list);

// Selects a row without raising the list's selection signal.
void SelectRow(QListWidget& list, int row);

// The place in its table of the selected row; none without a selection.
std::optional<std::size_t> SelectedTableIndex(const QListWidget& list);

// Copy: the clipboard's text becomes text; without a text the clipboard stays as it was.
void CopyToClipboard(const std::optional<QString>& text);

// The list's menu: "Add" (Ctrl+A) and "Copy" (Ctrl+C), on with a selected row and, where
// focusCounts, only while the list has the focus.
void AttachRowMenu(PopupMenus& menus, QWidget* owner, const QListWidget* list, bool focusCounts,
                   std::function<void()> add, std::function<void()> copy);

// A value field's menu: "Copy" (Ctrl+C), "Select all" (Ctrl+A) and "Delete" (deleteKey), Copy
// and Delete on with a selection.
void AttachFieldMenu(PopupMenus& menus, QLineEdit* field, const QKeySequence& deleteKey);

}  // namespace numora
