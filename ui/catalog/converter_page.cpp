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
#include "ui/catalog/popup_menus.h"
#include "ui/common/code_page_text.h"
#include "ui/common/message_box.h"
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
    cbcategorycf = AddCategoryList(AddGroupBox(this, "gbsc", "Show by category", 4), "cbcategorycf",
                                   ConversionCategories());
    edtce = AddValueField(this, "edtce", 56);
    lblue = AddUnitLabel(this, "lblue", 59);
    auto* sbconvert = new QPushButton("Co&nvert", this);
    sbconvert->setObjectName("sbconvert");
    sbconvert->setGeometry(12, 72, 75, 25);
    sbconvert->setFocusPolicy(Qt::NoFocus);
    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel1");
    bevel->setGeometry(104, 84, 173, 2);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    edtcs = AddValueField(this, "edtcs", 92);
    edtcs->setToolTip("Press ENTER to convert");
    ShowResultFieldBackground();
    lblus = AddUnitLabel(this, "lblus", 96);
    lbcfactors = AddRowList(this, "lbcfactors", 122, 235);
    SetRowList(lbcfactors);
    ShowRows(*lbcfactors, CatalogConversions(), true);
    setTabOrder(cbcategorycf, edtce);
    setTabOrder(edtce, edtcs);
    setTabOrder(edtcs, lbcfactors);
    AddRowButtons(
        "f", [this] { bbaddfClick(); }, [this] { bbcopyfClick(); });

    AttachRowMenu(
        menus, lbcfactors, lbcfactors, false, [this] { bbaddfClick(); },
        [this] { bbcopyfClick(); });
    AttachFieldMenu(menus, edtce, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    AttachFieldMenu(menus, edtcs, QKeySequence(Qt::CTRL | Qt::Key_Insert));

    edtce->installEventFilter(this);
    edtcs->installEventFilter(this);
    connect(sbconvert, &QPushButton::clicked, this, &ConverterPage::sbconvertClick);
    connect(cbcategorycf, &QComboBox::activated, this, &ConverterPage::cbcategorycfChange);
    connect(lbcfactors, &QListWidget::itemSelectionChanged, this, &ConverterPage::lbcfactorsClick);
    connect(edtce, &QLineEdit::textChanged, this, &ConverterPage::edtceChange);
    connect(edtce, &QLineEdit::returnPressed, this, &ConverterPage::sbconvertClick);
    connect(edtcs, &QLineEdit::returnPressed, this, &ConverterPage::edtcsEnter);
}

void ConverterPage::ShowResultFieldBackground() {
    QPalette palette = edtcs->palette();
    palette.setColor(QPalette::Base, ResultFieldBackground(this->palette()));
    edtcs->setPalette(palette);
}

// The desktop's palette may change while the window is open, from light to dark or back.
void ConverterPage::changeEvent(QEvent* event) {
    CatalogPage::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowResultFieldBackground();
}

std::string ConverterPage::SelectedFactorRow() const {
    return ToCp1252(SelectedRowText(*lbcfactors).value_or(QString()));
}

bool ConverterPage::sbconvertClick() {
    return ConvertFields(true);
}

bool ConverterPage::ConvertFields(bool reportErrors) {
    ConverterFields fields{ToCp1252(edtce->text()), ToCp1252(edtcs->text()),
                           ToCp1252(lblue->text()), ToCp1252(lblus->text())};
    const ConverterFocus focus = edtce->hasFocus()   ? ConverterFocus::Upper
                                 : edtcs->hasFocus() ? ConverterFocus::Lower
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
    SetText(*edtce, fields.upper);
    SetText(*edtcs, fields.lower);
    ShowUnits(FromCp1252(fields.upperUnit), FromCp1252(fields.lowerUnit));
}

void ConverterPage::ShowUnits(const QString& from, const QString& to) {
    lblue->setText(from);
    lblue->adjustSize();
    lblus->setText(to);
    lblus->adjustSize();
}

void ConverterPage::edtceChange() {
    if (!converting_)
        ConvertFields(false);
}

void ConverterPage::edtcsEnter() {
    const QString typed = edtcs->text();
    if (!sbconvertClick())
        return;
    edtcs->setText(typed);
    edtcs->selectAll();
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
    SelectRow(*lbcfactors, SteppedRow(SelectedRow(*lbcfactors), lbcfactors->count(), step));
    field->selectAll();
    sbconvertClick();
}

void ConverterPage::lbcfactorsClick() {
    const RowUnits units = ExtractRowUnits(SelectedFactorRow());
    ShowUnits(FromCp1252(units.from), FromCp1252(units.to));
    if (edtce->text().isEmpty())
        return;
    edtce->setFocus();
    sbconvertClick();
}

void ConverterPage::cbcategorycfChange() {
    const Category& category =
        ConversionCategories()[static_cast<size_t>(cbcategorycf->currentIndex())];
    ShowRows(*lbcfactors, RowsOf(CatalogConversions(), category.rows), true);
    lbcfactors->setFocus();
    emit StatusTextChanged(QString::number(lbcfactors->count()) + " Conversion factors.");
}

void ConverterPage::bbaddfClick() {
    emit AddRequested(SelectedRowNumber(*lbcfactors, separator_).value_or(QString()));
}

void ConverterPage::bbcopyfClick() {
    CopyToClipboard(SelectedRowNumber(*lbcfactors, separator_));
}

}  // namespace numora
