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
    : CatalogPage(QStringLiteral(" constant.")), separator_(separator) {
    cbconst = AddCategoryList(AddGroupBox(this, "gbconst", "Show by category", 4), "cbconst",
                              ConstantCategories());
    auto* gbcn = new QGroupBox(this);
    gbcn->setObjectName("gbcn");
    gbcn->setGeometry(0, 56, 287, 41);
    lblcn = new QLabel(gbcn);
    lblcn->setObjectName("lblcn");
    lblcn->setGeometry(6, 12, 275, 19);
    lblcn->setAlignment(Qt::AlignCenter);
    lbconst = AddRowList(this, "lbconst", 104, 253);
    SetRowList(lbconst);
    ShowRows(*lbconst, ConstantRows(ChosenCategory(*cbconst)), true);
    ShowDescription(0);
    setTabOrder(cbconst, lbconst);
    AddRowButtons(
        "c", [this] { bbaddcClick(); }, [this] { bbcopycClick(); });

    AttachRowMenu(
        menus, menuOwner, lbconst, true, [this] { bbaddcClick(); }, [this] { bbcopycClick(); });

    connect(cbconst, &QComboBox::activated, this, &ConstantsPage::cbconstChange);
    connect(lbconst, &QListWidget::itemSelectionChanged, this, &ConstantsPage::lbconstClick);
}

void ConstantsPage::ShowDescription(int row) {
    const auto constants = RowsOf(CatalogConstants(), ChosenCategory(*cbconst).rows);
    lblcn->setText(FromCp1252(constants[static_cast<size_t>(row)].description));
}

void ConstantsPage::cbconstChange() {
    ShowRows(*lbconst, ConstantRows(ChosenCategory(*cbconst)), true);
    ShowDescription(0);
    lbconst->setFocus();
    emit StatusTextChanged(StatusText());
}

void ConstantsPage::lbconstClick() {
    const int row = SelectedRow(*lbconst);
    if (row >= 0)
        ShowDescription(row);
}

void ConstantsPage::bbaddcClick() {
    emit AddRequested(SelectedRowNumber(*lbconst, separator_).value_or(QString()));
}

void ConstantsPage::bbcopycClick() {
    CopyToClipboard(SelectedRowNumber(*lbconst, separator_));
}

}  // namespace numora
