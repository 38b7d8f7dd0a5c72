#include "ui/catalog/functions_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "catalog/function_list.h"
#include "ui/catalog/page_controls.h"
#include "ui/catalog/popup_menus.h"
#include "ui/common/code_page_text.h"

namespace numora {

FunctionsPage::FunctionsPage(PopupMenus& menus) : CatalogPage(QStringLiteral(" functions.")) {
    QGroupBox* gbsf = AddGroupBox(this, "gbsf", "Search function", 4);
    edtsf = new QLineEdit;
    edtsf->setObjectName("edtsf");
    PlaceInGroupBox(gbsf, edtsf);
    cbcategory = AddCategoryList(AddGroupBox(this, "gbsbc", "Show by category", 52), "cbcategory",
                                 FunctionCategories());
    lbfunctions = AddRowList(this, "lbfunctions", 104, 253);
    SetRowList(lbfunctions);
    ShowRows(*lbfunctions, FunctionsInCategory(FunctionCategories()[0]), true);
    setTabOrder(cbcategory, lbfunctions);
    QPushButton* bbclose = AddRowButtons(
        "", [this] { bbaddClick(); }, [this] { bbcopyClick(); });
    setTabOrder(bbclose, edtsf);

    AttachRowMenu(
        menus, lbfunctions, lbfunctions, true, [this] { bbaddClick(); }, [this] { bbcopyClick(); });
    AttachFieldMenu(menus, edtsf, QKeySequence(Qt::CTRL | Qt::Key_Insert));

    connect(cbcategory, &QComboBox::activated, this, &FunctionsPage::cbcategoryChange);
    connect(edtsf, &QLineEdit::textChanged, this, &FunctionsPage::edtsfChange);
}

void FunctionsPage::cbcategoryChange() {
    const std::vector<std::string_view> entries =
        FunctionsInCategory(FunctionCategories()[static_cast<size_t>(cbcategory->currentIndex())]);
    ShowRows(*lbfunctions, entries, true);
    lbfunctions->setFocus();
    emit StatusTextChanged(StatusText());
}

void FunctionsPage::edtsfChange() {
    const auto found = SearchFunctions(ToCp1252(edtsf->text()));
    if (found)
        ShowRows(*lbfunctions, *found, false);
}

void FunctionsPage::bbaddClick() {
    emit AddRequested(SelectedRowText(*lbfunctions).value_or(QString()));
}

void FunctionsPage::bbcopyClick() {
    CopyToClipboard(SelectedRowText(*lbfunctions));
}

}  // namespace numora
