/*
 * Fills the list with the constants of the chosen category and keeps the description in step with
 * the selected row. SelectedTableIndex leads from a row back to its entry in the whole
 * CatalogConstants table, so the description, Add and Copy read the table and not the text in the
 * list. Choosing a category refills the list, renews the description and reports the new row
 * count.
 */
#include "ui/catalog/constants_page.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "catalog/catalog_rows.h"
#include "ui/catalog/design_size.h"
#include "ui/catalog/page_controls.h"
#include "ui/common/code_page_text.h"
#include "ui/common/ui_font.h"

namespace numora {
namespace {

// The rows with their numbers as the user's numbers are written.
std::vector<CatalogRow> ConstantRows(const Category& category, char separator) {
    return RunRows(CatalogConstants(), category.rows, [separator](const CatalogConstant& constant) {
        return LocalizedRow(constant.row, separator);
    });
}

}  // namespace

ConstantsPage::ConstantsPage(char separator, PopupMenus& menus, QWidget* menuOwner)
    // "constant." in the singular whatever the count: kept as users know it.
    : CatalogPage(tr("%1 constant.")), separator_(separator) {
    QGroupBox* categoryBox = NewCategoryBox("constantCategoryBox");
    category_ = AddCategoryList(categoryBox, "constantCategory", tr("Constant category"),
                                ConstantCategories());
    // Created without a parent; the layout that AddControl puts it in makes the page its parent.
    auto* descriptionBox = new QGroupBox;
    descriptionBox->setObjectName("descriptionBox");
    descriptionBox->setAccessibleName(tr("Description"));
    KeepDesignMinimum(*descriptionBox, QSize(287, 41));
    description_ = new QLabel;
    description_->setObjectName("description");
    description_->setAlignment(Qt::AlignCenter);
    KeepDesignMinimum(*description_, QSize(0, 19));
    auto* descriptionLine = new QHBoxLayout(descriptionBox);
    // 6 from the box's edges, its frame's 3 included.
    descriptionLine->setContentsMargins(UiPixels(QMargins(3, 0, 3, 0)));
    descriptionLine->addWidget(description_, 0, Qt::AlignVCenter);
    AddControl(categoryBox, 0);
    AddControl(descriptionBox, 7);

    constants_ = NewRowList("constants", tr("Constants"), 253);
    AddRowList(constants_, 7);
    ShowRows(*constants_,
             ConstantRows(ChosenCategory(*category_, ConstantCategories()), separator_), true);
    // Called directly, because the selection signal is connected only at the end of the
    // constructor, after the list is filled.
    ShowSelectedDescription();
    // Starts the keyboard order that AddRowButtons carries on from the list: category, constants,
    // Copy, Add, Close.
    setTabOrder(category_, constants_);
    AddRowButtons(
        "constant", [this] { AddSelected(); }, [this] { CopySelected(); });

    AttachRowMenu(
        menus, menuOwner, constants_, true, [this] { AddSelected(); }, [this] { CopySelected(); });

    // activated comes from the user's choice alone, not from a change made in code, and also when
    // the same category is chosen again.
    connect(category_, &QComboBox::activated, this, &ConstantsPage::ShowCategory);
    connect(constants_, &QListWidget::itemSelectionChanged, this,
            &ConstantsPage::ShowSelectedDescription);
}

void ConstantsPage::ShowCategory() {
    ShowRows(*constants_,
             ConstantRows(ChosenCategory(*category_, ConstantCategories()), separator_), true);
    ShowSelectedDescription();
    constants_->setFocus();
    // Comes after ShowRows, since StatusText counts the rows now in the list.
    emit StatusTextChanged(StatusText());
}

// With no row selected the description stays as it was.
void ConstantsPage::ShowSelectedDescription() {
    if (const std::optional<std::size_t> index = SelectedTableIndex(*constants_))
        description_->setText(CatalogText(CatalogConstants()[*index].description));
}

// Without a selection the result is nullopt, not an empty text: Add turns it into an empty text,
// while Copy hands it to CopyToClipboard as it is.
std::optional<QString> ConstantsPage::SelectedValue() const {
    const std::optional<std::size_t> index = SelectedTableIndex(*constants_);
    if (!index)
        return std::nullopt;
    return FromCp1252(LocalizedRowNumber(CatalogConstants()[*index].row, separator_));
}

void ConstantsPage::AddSelected() {
    emit AddRequested(SelectedValue().value_or(QString()));
}

void ConstantsPage::CopySelected() {
    CopyToClipboard(SelectedValue());
}

}  // namespace numora
