#include "ui/catalog/functions_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "catalog/function_list.h"
#include "ui/catalog/page_controls.h"
#include "ui/common/code_page_text.h"
#include "ui/common/popup_menus.h"

namespace numora {
namespace {

// What the selected entry inserts and copies; none without a selection.
std::optional<QString> SelectedEntryText(const QListWidget& list) {
    const std::optional<QString> shown = SelectedRowText(list);
    if (!shown)
        return std::nullopt;
    return FromCp1252(FunctionEntryText(ToCp1252(*shown)));
}

}  // namespace

FunctionsPage::FunctionsPage(PopupMenus& menus) : CatalogPage(QStringLiteral(" functions.")) {
    QGroupBox* searchBox = AddGroupBox(this, "searchBox", "Search function", 4);
    search_ = new QLineEdit;
    search_->setObjectName("search");
    PlaceInGroupBox(searchBox, search_);
    category_ = AddCategoryList(AddGroupBox(this, "functionCategoryBox", "Show by category", 52),
                                "functionCategory", FunctionCategories());
    functions_ = AddRowList(this, "functions", 104, 253);
    SetRowList(functions_);
    ShowRows(*functions_, FunctionsInCategory(FunctionCategories()[0]), true);
    setTabOrder(category_, functions_);
    QPushButton* closeButton = AddRowButtons(
        "function", [this] { AddSelected(); }, [this] { CopySelected(); });
    setTabOrder(closeButton, search_);

    AttachRowMenu(
        menus, functions_, functions_, true, [this] { AddSelected(); }, [this] { CopySelected(); });
    AttachFieldMenu(menus, search_, QKeySequence(Qt::CTRL | Qt::Key_Insert));

    connect(category_, &QComboBox::activated, this, &FunctionsPage::ShowCategory);
    connect(search_, &QLineEdit::textChanged, this, &FunctionsPage::ShowSearchResults);
}

void FunctionsPage::ShowCategory() {
    const std::vector<std::string_view> entries =
        FunctionsInCategory(FunctionCategories()[static_cast<size_t>(category_->currentIndex())]);
    ShowRows(*functions_, entries, true);
    functions_->setFocus();
    emit StatusTextChanged(StatusText());
}

void FunctionsPage::ShowSearchResults() {
    const auto found = SearchFunctions(ToCp1252(search_->text()));
    if (found)
        ShowRows(*functions_, *found, false);
}

void FunctionsPage::AddSelected() {
    emit AddRequested(SelectedEntryText(*functions_).value_or(QString()));
}

void FunctionsPage::CopySelected() {
    CopyToClipboard(SelectedEntryText(*functions_));
}

}  // namespace numora
