#include "ui/catalog/converter_page.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <optional>

#include "base/errors.h"
#include "catalog/catalog_rows.h"
#include "catalog/converter.h"
#include "ui/catalog/page_controls.h"
#include "ui/common/code_page_text.h"
#include "ui/common/message_box.h"
#include "ui/common/popup_menus.h"
#include "ui/common/readable_colors.h"

namespace numora {
namespace {

QLineEdit* AddValueField(QWidget* page, const QString& name, int top) {
    auto* field = new QLineEdit(page);
    field->setObjectName(name);
    field->setGeometry(104, top, 119, 21);
    return field;
}

QLabel* AddUnitLabel(QWidget* page, const QString& name, int top) {
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->move(226, top);
    return label;
}

void SetText(QLineEdit& field, const std::string& text) {
    const QString shown = FromCp1252(text);
    if (field.text() != shown)
        field.setText(shown);
}

}  // namespace

ConverterPage::ConverterPage(char separator, PopupMenus& menus)
    : CatalogPage(QStringLiteral(" conversion factors.")), separator_(separator) {
    category_ = AddCategoryList(AddGroupBox(this, "conversionCategoryBox", "Show by category", 4),
                                "conversionCategory", ConversionCategories());
    upperField_ = AddValueField(this, "upperField", 56);
    upperUnit_ = AddUnitLabel(this, "upperUnit", 59);
    auto* convertButton = new QPushButton("Co&nvert", this);
    convertButton->setObjectName("convertButton");
    convertButton->setGeometry(12, 72, 75, 25);
    convertButton->setFocusPolicy(Qt::NoFocus);
    auto* bevel = new QFrame(this);
    bevel->setObjectName("valueSeparator");
    bevel->setGeometry(104, 84, 173, 2);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    lowerField_ = AddValueField(this, "lowerField", 92);
    lowerField_->setToolTip("Press ENTER to convert");
    ShowResultFieldBackground();
    lowerUnit_ = AddUnitLabel(this, "lowerUnit", 96);
    factors_ = AddRowList(this, "factors", 122, 235);
    SetRowList(factors_);
    ShowRows(*factors_, CatalogConversions(), true);
    setTabOrder(category_, upperField_);
    setTabOrder(upperField_, lowerField_);
    setTabOrder(lowerField_, factors_);
    AddRowButtons(
        "conversion", [this] { AddSelected(); }, [this] { CopySelected(); });

    AttachRowMenu(
        menus, factors_, factors_, false, [this] { AddSelected(); }, [this] { CopySelected(); });
    AttachFieldMenu(menus, upperField_, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    AttachFieldMenu(menus, lowerField_, QKeySequence(Qt::CTRL | Qt::Key_Insert));

    upperField_->installEventFilter(this);
    lowerField_->installEventFilter(this);
    connect(convertButton, &QPushButton::clicked, this, &ConverterPage::ConvertReportingErrors);
    connect(category_, &QComboBox::activated, this, &ConverterPage::ShowCategory);
    connect(factors_, &QListWidget::itemSelectionChanged, this, &ConverterPage::ShowSelectedFactor);
    connect(upperField_, &QLineEdit::textChanged, this, &ConverterPage::ConvertWhileTyping);
    connect(upperField_, &QLineEdit::returnPressed, this, &ConverterPage::ConvertReportingErrors);
    connect(lowerField_, &QLineEdit::returnPressed, this, &ConverterPage::ConvertFromLowerField);
}

void ConverterPage::ShowResultFieldBackground() {
    QPalette palette = lowerField_->palette();
    palette.setColor(QPalette::Base, ResultFieldBackground(this->palette()));
    lowerField_->setPalette(palette);
}

// The desktop's palette may change while the window is open, from light to dark or back.
void ConverterPage::changeEvent(QEvent* event) {
    CatalogPage::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowResultFieldBackground();
}

std::string ConverterPage::SelectedFactorRow() const {
    return ToCp1252(SelectedRowText(*factors_).value_or(QString()));
}

bool ConverterPage::ConvertReportingErrors() {
    return ConvertFields(true);
}

bool ConverterPage::ConvertFields(bool reportErrors) {
    ConverterFields fields{ToCp1252(upperField_->text()), ToCp1252(lowerField_->text()),
                           ToCp1252(upperUnit_->text()), ToCp1252(lowerUnit_->text())};
    const ConverterFocus focus = upperField_->hasFocus()   ? ConverterFocus::Upper
                                 : lowerField_->hasFocus() ? ConverterFocus::Lower
                                                           : ConverterFocus::Elsewhere;
    std::optional<std::string> error;
    try {
        Convert(fields, focus, SelectedFactorRow(), separator_);
    } catch (const EngineError& e) {
        error = e.what();
    }
    ShowFields(fields);
    if (error && reportErrors)
        ShowStandardError(this, FromCp1252(*error));
    return !error;
}

void ConverterPage::ShowFields(const ConverterFields& fields) {
    // The upper field's change must not start another conversion.
    const QScopedValueRollback running(converting_, true);
    SetText(*upperField_, fields.upper);
    SetText(*lowerField_, fields.lower);
    ShowUnits(FromCp1252(fields.upperUnit), FromCp1252(fields.lowerUnit));
}

void ConverterPage::ShowUnits(const QString& from, const QString& to) {
    upperUnit_->setText(from);
    upperUnit_->adjustSize();
    lowerUnit_->setText(to);
    lowerUnit_->adjustSize();
}

void ConverterPage::ConvertWhileTyping() {
    if (!converting_)
        ConvertFields(false);
}

void ConverterPage::ConvertFromLowerField() {
    const QString typed = lowerField_->text();
    if (!ConvertReportingErrors())
        return;
    lowerField_->setText(typed);
    lowerField_->selectAll();
}

bool ConverterPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepRow(static_cast<QLineEdit*>(watched), key == Qt::Key_Up ? -1 : 1);
        }
    }
    return false;
}

void ConverterPage::StepRow(QLineEdit* field, int step) {
    SelectRow(*factors_, SteppedRow(SelectedRow(*factors_), factors_->count(), step));
    field->selectAll();
    ConvertReportingErrors();
}

void ConverterPage::ShowSelectedFactor() {
    const RowUnits units = ExtractRowUnits(SelectedFactorRow());
    ShowUnits(FromCp1252(units.from), FromCp1252(units.to));
    if (upperField_->text().isEmpty())
        return;
    upperField_->setFocus();
    ConvertReportingErrors();
}

void ConverterPage::ShowCategory() {
    const Category& category =
        ConversionCategories()[static_cast<size_t>(category_->currentIndex())];
    ShowRows(*factors_, RowsOf(CatalogConversions(), category.rows), true);
    factors_->setFocus();
    // With a capital C here, unlike the page's own status text: kept as users know it.
    emit StatusTextChanged(QString::number(factors_->count()) + " Conversion factors.");
}

void ConverterPage::AddSelected() {
    emit AddRequested(SelectedRowNumber(*factors_, separator_).value_or(QString()));
}

void ConverterPage::CopySelected() {
    CopyToClipboard(SelectedRowNumber(*factors_, separator_));
}

}  // namespace numora
