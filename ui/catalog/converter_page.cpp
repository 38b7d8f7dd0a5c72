/*
 * Converts a value between two fields by the factor selected in the list. Typing, Enter, the
 * Convert button, the arrow keys and a new selection all lead to ConvertFields, which gathers the
 * texts and units, calls Convert and has ShowFields write the outcome back. The focused field
 * tells the direction, so the callers take care of the focus first. units_ holds the units on the
 * labels, typedInto_ the field the user last edited, and converting_ keeps the page's own writes
 * from starting another conversion.
 */
#include "ui/catalog/converter_page.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <optional>

#include "base/errors.h"
#include "ui/catalog/design_size.h"
#include "ui/catalog/page_controls.h"
#include "ui/common/code_page_text.h"
#include "ui/common/message_box.h"
#include "ui/common/paused_announcement.h"
#include "ui/common/popup_menus.h"
#include "ui/common/ui_font.h"

namespace numora {
namespace {

QLineEdit* NewValueField(const QString& name, const QString& accessibleName) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    KeepDesignSize(*field, QSize(119, 21));
    return field;
}

// A field's unit, sized to its text. The text may reach past the line between the fields into the
// page's margin, so it leaves the width of the columns alone.
QLabel* NewUnitLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// Convert at the left, centred on the two value fields, which stand one above the other with a
// line between them and each field's unit at its right.
QGridLayout* ValueGrid(QPushButton* convert, QLineEdit* upper, QLabel* upperUnit, QFrame* line,
                       QLineEdit* lower, QLabel* lowerUnit) {
    enum Column { kButton, kButtonGap, kField, kUnitGap, kUnit, kRest };
    enum Row { kUpper, kAboveLine, kLine, kBelowLine, kLower };
    auto* grid = new QGridLayout;
    grid->setContentsMargins(UiPixels(12), 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(kButtonGap, UiPixels(17));
    grid->setColumnMinimumWidth(kUnitGap, UiPixels(3));
    // Only kRest stretches, so extra width goes to the right of the fields instead of between the
    // columns.
    grid->setColumnStretch(kRest, 1);
    grid->setRowMinimumHeight(kAboveLine, UiPixels(7));
    grid->setRowMinimumHeight(kBelowLine, UiPixels(6));
    const Qt::Alignment unitAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // kLower + 1 is 5 rows, the full height of the grid, which centres the button on both fields
    // together.
    grid->addWidget(convert, kUpper, kButton, kLower + 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(upper, kUpper, kField);
    grid->addWidget(upperUnit, kUpper, kUnit, 1, 2, unitAlignment);
    // From kField to kRest is 5 - 2 + 1 = 4 columns, so the line can run on under the unit labels.
    grid->addWidget(line, kLine, kField, 1, kRest - kField + 1, Qt::AlignLeft);
    grid->addWidget(lower, kLower, kField);
    grid->addWidget(lowerUnit, kLower, kUnit, 1, 2, unitAlignment);
    return grid;
}

void SetText(QLineEdit& field, const std::string& text) {
    const QString shown = FromCp1252(text);
    // setText moves the cursor to the end and clears the selection and the undo history, so a
    // field that already shows the text is left alone; otherwise each key typed in the middle of a
    // value would throw the cursor to its end.
    if (field.text() != shown)
        field.setText(shown);
}

// The rows with their factors as the user's numbers are written.
std::vector<CatalogRow> ConversionRows(const Category& category, char separator) {
    return RunRows(CatalogConversions(), category.rows,
                   [separator](std::string_view row) { return LocalizedRow(row, separator); });
}

// A unit label without its brackets, as a screen reader says it after a value: "[cm]" gives "cm".
QString SpokenUnit(const std::string& label) {
    // A label needs room for both brackets: on an empty one substr(1) would throw, and size() - 2
    // would wrap round to a huge length.
    if (label.size() < 2)
        return {};
    return FromCp1252(std::string_view(label).substr(1, label.size() - 2));
}

}  // namespace

ConverterPage::ConverterPage(char separator, PopupMenus& menus)
    : CatalogPage(tr("%1 conversion factors.")), separator_(separator) {
    QGroupBox* categoryBox = NewCategoryBox("conversionCategoryBox");
    category_ = AddCategoryList(categoryBox, "conversionCategory", tr("Conversion category"),
                                ConversionCategories());
    upperField_ = NewValueField("upperField", tr("Value in the first unit"));
    upperUnit_ = NewUnitLabel("upperUnit");
    QPushButton* convertButton = NewCatalogButton(tr("Co&nvert"), "convertButton", this);
    // A click must leave the focus where it is: ConvertFields reads the direction from the focused
    // field, and a button that took the focus would turn it into Neither.
    convertButton->setFocusPolicy(Qt::NoFocus);
    auto* line = new QFrame;
    line->setObjectName("valueSeparator");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    KeepDesignSize(*line, QSize(173, 2));
    lowerField_ = NewValueField("lowerField", tr("Value in the second unit"));
    lowerField_->setToolTip(tr("Press ENTER to convert"));
    lowerUnit_ = NewUnitLabel("lowerUnit");
    AddControl(categoryBox, 0);
    AddControls(ValueGrid(convertButton, upperField_, upperUnit_, line, lowerField_, lowerUnit_),
                7);

    factors_ = NewRowList("factors", tr("Conversion factors"), 235);
    AddRowList(factors_, 9);
    ShowRows(*factors_,
             ConversionRows(ChosenCategory(*category_, ConversionCategories()), separator_), true);
    // The labels name the units of the row shown selected from the start.
    ShowUnits(ExtractRowUnits(CatalogConversions()[*SelectedFactorIndex()]));
    // The order runs category, upper field, lower field, list; AddRowButtons continues it from the
    // list.
    setTabOrder(category_, upperField_);
    setTabOrder(upperField_, lowerField_);
    setTabOrder(lowerField_, factors_);
    AddRowButtons(
        "conversion", [this] { AddSelected(); }, [this] { CopySelected(); });

    AttachRowMenu(
        menus, factors_, factors_, false, [this] { AddSelected(); }, [this] { CopySelected(); });
    AttachFieldMenu(menus, upperField_, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    AttachFieldMenu(menus, lowerField_, QKeySequence(Qt::CTRL | Qt::Key_Insert));

    announcement_ = new PausedAnnouncement(this);

    upperField_->installEventFilter(this);
    lowerField_->installEventFilter(this);
    // textEdited reports the user's edits and not setText, so a result written by ShowFields does
    // not change typedInto_.
    connect(upperField_, &QLineEdit::textEdited, this,
            [this] { typedInto_ = ConverterField::Upper; });
    connect(lowerField_, &QLineEdit::textEdited, this,
            [this] { typedInto_ = ConverterField::Lower; });
    connect(convertButton, &QPushButton::clicked, this, &ConverterPage::ConvertReportingErrors);
    connect(category_, &QComboBox::activated, this, &ConverterPage::ShowCategory);
    // Connected after the list is filled, so that the first selection does not reach
    // ShowSelectedFactor while the page is still being built.
    connect(factors_, &QListWidget::itemSelectionChanged, this, &ConverterPage::ShowSelectedFactor);
    // The upper field converts at each change, the lower one only on Enter. textChanged also
    // reports setText, which is why ShowFields has to set converting_.
    connect(upperField_, &QLineEdit::textChanged, this, &ConverterPage::ConvertWhileTyping);
    connect(upperField_, &QLineEdit::returnPressed, this, &ConverterPage::ConvertReportingErrors);
    connect(lowerField_, &QLineEdit::returnPressed, this, &ConverterPage::ConvertFromLowerField);
}

std::optional<std::size_t> ConverterPage::SelectedFactorIndex() const {
    return SelectedTableIndex(*factors_);
}

QLineEdit* ConverterPage::FieldOf(ConverterField field) const {
    return field == ConverterField::Upper ? upperField_ : lowerField_;
}

bool ConverterPage::ConvertReportingErrors() {
    return ConvertFields(true);
}

// Returns whether Convert succeeded. An EngineError ends here in either mode; reportErrors only
// decides whether the user sees a message box.
bool ConverterPage::ConvertFields(bool reportErrors) {
    ConverterFields fields{ToCp1252(upperField_->text()), ToCp1252(lowerField_->text()),
                           units_.from, units_.to};
    // With the focus elsewhere, as in the list, the direction is Neither and Convert itself
    // settles which field it writes.
    const ConverterField from = upperField_->hasFocus()   ? ConverterField::Upper
                                : lowerField_->hasFocus() ? ConverterField::Lower
                                                          : ConverterField::Neither;
    try {
        const ConverterField written = Convert(fields, from, SelectedFactorIndex(), separator_);
        ShowFields(fields);
        AnnounceLater(written);
    } catch (const EngineError& error) {
        // The fields are shown on failure too, as Convert left them when it threw, and before the
        // message box opens.
        ShowFields(fields);
        // An announcement still waiting would speak the result of an earlier conversion, so it is
        // cancelled.
        AnnounceLater(ConverterField::Neither);
        if (reportErrors)
            ShowStandardError(this, error);
        return false;
    }
    return true;
}

// Must run after ShowFields, because it reads the result from the field and the unit from units_.
// The source is the other field: with Lower written, "2.54" in it and "[cm]" in units_.to, the
// text "2.54 cm" is announced for the upper field.
void ConverterPage::AnnounceLater(ConverterField field) {
    if (field == ConverterField::Neither) {
        announcement_->Cancel();
        return;
    }
    QLineEdit* written = FieldOf(field);
    QLineEdit* source = written == upperField_ ? lowerField_ : upperField_;
    const std::string& unit = written == upperField_ ? units_.from : units_.to;
    announcement_->Later(*source, written->text() + ' ' + SpokenUnit(unit));
}

void ConverterPage::ShowFields(const ConverterFields& fields) {
    // The upper field's change must not start another conversion.
    const QScopedValueRollback running(converting_, true);
    SetText(*upperField_, fields.upper);
    SetText(*lowerField_, fields.lower);
    // Stores the units that Convert handed back; the next ConvertFields passes them in again.
    ShowUnits({fields.upperUnit, fields.lowerUnit});
}

void ConverterPage::ShowUnits(RowUnits units) {
    units_ = std::move(units);
    upperUnit_->setText(FromCp1252(units_.from));
    lowerUnit_->setText(FromCp1252(units_.to));
}

// Errors stay silent here, so a value that is only half typed opens no message box.
void ConverterPage::ConvertWhileTyping() {
    if (!converting_)
        ConvertFields(false);
}

void ConverterPage::ConvertFromLowerField() {
    const QString typed = lowerField_->text();
    if (!ConvertReportingErrors())
        return;
    // Puts back what the user entered, whatever the conversion wrote there, and selects it for the
    // next entry. This starts no conversion, as the lower field's textChanged is not connected.
    // After a failure the field stays as ConvertFields left it.
    lowerField_->setText(typed);
    lowerField_->selectAll();
}

bool ConverterPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // The cast holds because the filter is installed on the two line edits alone;
            // installing it on another kind of widget would break it.
            StepRow(static_cast<QLineEdit*>(watched), key == Qt::Key_Up ? -1 : 1);
        }
    }
    // The event is passed on in every case, so the field still handles the key itself.
    return false;
}

void ConverterPage::StepRow(QLineEdit* field, int step) {
    SelectRow(*factors_, SteppedRow(SelectedRow(*factors_), factors_->count(), step));
    // With the whole text selected, the next key typed replaces the value.
    field->selectAll();
    ConvertReportingErrors();
}

// Converts the value the user typed with the chosen row; that value stays as typed.
void ConverterPage::ShowSelectedFactor() {
    const std::optional<std::size_t> index = SelectedFactorIndex();
    // The units change before the conversion, which reads units_; without a selected row both
    // become empty.
    ShowUnits(index ? ExtractRowUnits(CatalogConversions()[*index]) : RowUnits{});
    QLineEdit* typed = FieldOf(typedInto_);
    if (typed->text().isEmpty())
        return;
    // The focus moves first, since ConvertFields takes the direction from it: after a click in the
    // list it would otherwise find Neither.
    typed->setFocus();
    ConvertReportingErrors();
}

void ConverterPage::ShowCategory() {
    // The list is refilled first, because the status text below counts its rows.
    ShowRows(*factors_,
             ConversionRows(ChosenCategory(*category_, ConversionCategories()), separator_), true);
    factors_->setFocus();
    // With a capital C here, unlike the page's own status text: kept as users know it.
    emit StatusTextChanged(tr("%1 Conversion factors.").arg(factors_->count()));
}

// The factor is read from the table entry, not from the list's text. Without a selection Add still
// emits, with an empty text, and Copy passes the nullopt on.
std::optional<QString> ConverterPage::SelectedFactor() const {
    const std::optional<std::size_t> index = SelectedFactorIndex();
    if (!index)
        return std::nullopt;
    return FromCp1252(LocalizedRowNumber(CatalogConversions()[*index], separator_));
}

void ConverterPage::AddSelected() {
    emit AddRequested(SelectedFactor().value_or(QString()));
}

void ConverterPage::CopySelected() {
    CopyToClipboard(SelectedFactor());
}

}  // namespace numora
