/*
 * Shows function entries in a list that a category choice or a search text fills, whichever came
 * last. Both paths turn the entries found into rows carrying their index in the function table,
 * replace the list's rows, select the first and emit the new status text. Add and Copy go from the
 * selected row through that index back to the table, so they hand out the entry's text field, not
 * the one shown.
 */
#include "ui/catalog/functions_page.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "catalog/function_list.h"
#include "ui/catalog/design_size.h"
#include "ui/catalog/page_controls.h"
#include "ui/common/code_page_text.h"
#include "ui/common/popup_menus.h"

namespace numora {
namespace {

// The entries as list rows, each with its place in the table of functions.
std::vector<CatalogRow> FunctionRows(const std::vector<std::string_view>& entries) {
    const std::span<const CatalogFunction> table = CatalogFunctions();
    std::vector<CatalogRow> rows;
    for (std::string_view entry : entries) {
        // Compares shown texts by content. Each entry has to be among them, since the end of the
        // table is no valid index.
        const auto at = std::find_if(table.begin(), table.end(), [entry](const CatalogFunction& f) {
            return f.shown == entry;
        });
        rows.push_back({std::string(entry), static_cast<std::size_t>(at - table.begin())});
    }
    return rows;
}

}  // namespace

FunctionsPage::FunctionsPage(PopupMenus& menus) : CatalogPage(tr("%1 functions.")) {
    QGroupBox* searchBox = NewGroupBox("searchBox", tr("Search function"));
    search_ = new QLineEdit;
    search_->setObjectName("search");
    search_->setAccessibleName(tr("Search function"));
    KeepDesignSize(*search_, QSize(151, 21));
    PlaceInGroupBox(searchBox, search_);
    QGroupBox* categoryBox = NewCategoryBox("functionCategoryBox");
    category_ = AddCategoryList(categoryBox, "functionCategory", tr("Function category"),
                                FunctionCategories());
    AddControl(searchBox, 0);
    AddControl(categoryBox, 3);

    functions_ = NewRowList("functions", tr("Functions"), 253);
    AddRowList(functions_, 7);
    ShowRows(*functions_, FunctionRows(FunctionsInCategory(FunctionCategories()[0])), true);
    setTabOrder(category_, functions_);
    QPushButton* closeButton = AddRowButtons(
        "function", [this] { AddSelected(); }, [this] { CopySelected(); });
    setTabOrder(closeButton, search_);

    AttachRowMenu(
        menus, functions_, functions_, true, [this] { AddSelected(); }, [this] { CopySelected(); });
    AttachFieldMenu(menus, search_, QKeySequence(Qt::CTRL | Qt::Key_Insert));

    // This signal comes only from a choice by the user, also when the same category is chosen
    // again, which brings its rows back after a search.
    connect(category_, &QComboBox::activated, this, &FunctionsPage::ShowCategory);
    connect(search_, &QLineEdit::textChanged, this, &FunctionsPage::ShowSearchResults);
    connect(search_, &QLineEdit::returnPressed, this, &FunctionsPage::AddSelected);
}

void FunctionsPage::ShowCategory() {
    ShowRows(*functions_,
             FunctionRows(FunctionsInCategory(ChosenCategory(*category_, FunctionCategories()))),
             true);
    // The row menu takes a row as chosen only while the list has the focus, so the focus moves
    // there along with the new rows.
    functions_->setFocus();
    emit StatusTextChanged(StatusText());
}

// The first match is chosen, for Enter to add it; the status counts the matches.
void FunctionsPage::ShowSearchResults() {
    // The search text is converted to the code page of the table's texts. Without a result the
    // rows and the status stay as they were.
    const auto found = SearchFunctions(ToCp1252(search_->text()));
    if (!found)
        return;
    ShowRows(*functions_, FunctionRows(*found), true);
    emit StatusTextChanged(StatusText());
}

std::optional<QString> FunctionsPage::SelectedEntry() const {
    const std::optional<std::size_t> index = SelectedTableIndex(*functions_);
    if (!index)
        return std::nullopt;
    return FromCp1252(CatalogFunctions()[*index].text);
}

void FunctionsPage::AddSelected() {
    // Without a selection an empty text is still emitted, whereas CopySelected passes on the
    // missing value.
    emit AddRequested(SelectedEntry().value_or(QString()));
}

void FunctionsPage::CopySelected() {
    CopyToClipboard(SelectedEntry());
}

}  // namespace numora
