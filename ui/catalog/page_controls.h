// The controls and actions the three pages of the catalog window share.
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "catalog/catalog_content.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace numora {

class PopupMenus;

// A group box 287 × 45 at the page's left edge.
QGroupBox* AddGroupBox(QWidget* page, const QString& name, const QString& caption, int top);

// Puts a 151 × 21 control at the left of a group box, below its caption.
void PlaceInGroupBox(QGroupBox* box, QWidget* control);

// The drop-down list of a category box, its choices in order, "All" shown.
QComboBox* AddCategoryList(QGroupBox* box, const QString& name, std::span<const Category> choices);

// A single-selection list 283 wide at the page's left edge.
QListWidget* AddRowList(QWidget* page, const QString& name, int top, int height);

// Replaces the list's rows; selects the first without raising the list's selection signal when
// selectFirst is set.
void ShowRows(QListWidget& list, std::span<const std::string_view> rows, bool selectFirst);

// The selected row's index, -1 when none is selected.
int SelectedRow(const QListWidget& list);

// Selects a row without raising the list's selection signal.
void SelectRow(QListWidget& list, int row);

// The selected row's text; none without a selection.
std::optional<QString> SelectedRowText(const QListWidget& list);

// The selected row's number text, with separator as its decimal point; none without a selection.
std::optional<QString> SelectedRowNumber(const QListWidget& list, char separator);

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
