#include "ui/catalog/constants_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "ui/catalog/page_controls.h"
#include "ui/common/code_page_text.h"

namespace numora {
namespace {

const Category& ChosenCategory(const QComboBox& list) {
    return ConstantCategories()[static_cast<size_t>(list.currentIndex())];
}

std::vector<std::string_view> ConstantRows(const Category& category) {
    std::vector<std::string_view> rows;
    for (const CatalogConstant& constant : RowsOf(CatalogConstants(), category.rows)) {
        rows.push_back(constant.row);
    }
    return rows;
}

}  // namespace

ConstantsPage::ConstantsPage(char separator, PopupMenus& menus, QWidget* menuOwner)
    // " constant." in the singular whatever the count: kept as users know it.
    : CatalogPage(QStringLiteral(" constant.")), separator_(separator) {
    category_ = AddCategoryList(AddGroupBox(this, "constantCategoryBox", "Show by category", 4),
                                "constantCategory", ConstantCategories());
    auto* descriptionBox = new QGroupBox(this);
    descriptionBox->setObjectName("descriptionBox");
    descriptionBox->setGeometry(0, 56, 287, 41);
    description_ = new QLabel(descriptionBox);
    description_->setObjectName("description");
    description_->setGeometry(6, 12, 275, 19);
    description_->setAlignment(Qt::AlignCenter);
    constants_ = AddRowList(this, "constants", 104, 253);
    SetRowList(constants_);
    ShowRows(*constants_, ConstantRows(ChosenCategory(*category_)), true);
    ShowDescription(0);
    setTabOrder(category_, constants_);
    AddRowButtons(
        "constant", [this] { AddSelected(); }, [this] { CopySelected(); });

    AttachRowMenu(
        menus, menuOwner, constants_, true, [this] { AddSelected(); }, [this] { CopySelected(); });

    connect(category_, &QComboBox::activated, this, &ConstantsPage::ShowCategory);
    connect(constants_, &QListWidget::itemSelectionChanged, this,
            &ConstantsPage::ShowSelectedDescription);
}

void ConstantsPage::ShowDescription(int row) {
    const auto constants = RowsOf(CatalogConstants(), ChosenCategory(*category_).rows);
    description_->setText(FromCp1252(constants[static_cast<size_t>(row)].description));
}

void ConstantsPage::ShowCategory() {
    ShowRows(*constants_, ConstantRows(ChosenCategory(*category_)), true);
    ShowDescription(0);
    constants_->setFocus();
    emit StatusTextChanged(StatusText());
}

void ConstantsPage::ShowSelectedDescription() {
    const int row = SelectedRow(*constants_);
    if (row >= 0)
        ShowDescription(row);
}

void ConstantsPage::AddSelected() {
    emit AddRequested(SelectedRowNumber(*constants_, separator_).value_or(QString()));
}

void ConstantsPage::CopySelected() {
    CopyToClipboard(SelectedRowNumber(*constants_, separator_));
}

}  // namespace numora
