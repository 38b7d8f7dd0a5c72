#include "ui/dialogs/options_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "session/calculator_session.h"
#include "settings/calculator_settings.h"
#include "settings/palette.h"
#include "settings/settings_file.h"
#include "ui/common/fitted_button.h"
#include "ui/common/message_box.h"
#include "ui/common/ui_font.h"
#include "ui/dialogs/close_only_frame.h"
#include "ui/dialogs/color_list.h"
#include "ui/dialogs/spoken_choice.h"
#include "ui/dialogs/wrapping_check_box.h"

namespace numora {
namespace {

// The design's measures, which a larger desktop font grows in proportion (UiPixels) and larger
// texts further.
constexpr int kBoxWidth = 225;    // the narrowest a group box gets
constexpr int kLabelColumn = 84;  // the narrowest the labels' column gets
constexpr int kWideList = 115;    // the digits' and the expression's lists
constexpr int kNarrowList = 61;   // the history's and result's font sizes
constexpr int kInset = 7;         // from a box's inner edges to its labels and lists
constexpr int kBottom = 6;        // below a box's last row, once its text outgrows the design
constexpr int kRadioInset = 9;    // from a box's inner edge to the first radio button
constexpr int kRadioTop = 5;      // from a box's inner top to its radio buttons
constexpr int kCheckBoxTop = 5;   // from the last box to the check box below
constexpr QSize kButtonSize{75, 25};

// A drop-down list of the whole numbers of range, each item carrying its number.
QComboBox* NumberList(OptionRange range) {
    auto* list = new QComboBox;
    for (int n = range.first; n <= range.last; ++n)
        list->addItem(QString::number(n), n);
    return list;
}

// Selects the item of value; a value the list does not offer leaves it with none selected.
void SelectNumber(QComboBox* list, int value) {
    list->setCurrentIndex(list->findData(value));
}

// The chosen number as the file holds it; the empty text when none is chosen.
std::string NumberText(const QComboBox* list) {
    const QVariant chosen = list->currentData();
    return chosen.isValid() ? std::to_string(chosen.toInt()) : std::string();
}

// A group box at least as high as its design, its rows standing from its top.
QGridLayout* BoxGrid(QGroupBox* box, int designHeight, const QMargins& margins) {
    box->setMinimumSize(UiPixels(kBoxWidth), UiPixels(designHeight));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(UiPixels(margins));
    grid->setAlignment(Qt::AlignTop);
    grid->setColumnStretch(1, 1);  // the labels' column no wider than the widest label
    return grid;
}

// A box of labelled lists, one a row.
QGridLayout* ListsBox(QGroupBox* box, int designHeight) {
    QGridLayout* grid = BoxGrid(box, designHeight, QMargins(kInset, 0, kInset, kBottom));
    grid->setHorizontalSpacing(UiPixels(6));
    grid->setVerticalSpacing(UiPixels(3));
    return grid;
}

// Adds a row under those of the grid: the label, and right of it the list, as wide as width or
// its items need. A screen reader calls the list by name, the labels' words alone repeating from
// box to box: through the list's own name on Windows, through its label on Linux, where the name
// of a drop-down list is its chosen item, which is then announced.
void AddList(QGridLayout* grid, const QString& label, QComboBox* list, int width,
             const QString& name) {
    const int row = grid->count() / 2;  // each row holds a label and a list
    auto* caption = new QLabel(label, grid->parentWidget());
    caption->setBuddy(list);
    caption->setAccessibleName(name);
    grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    list->setMinimumWidth(UiPixels(width));
    list->setAccessibleName(name);
    SpeakChosenItem(*list);
    grid->addWidget(list, row, 1, Qt::AlignLeft);
}

// OK or Cancel: the style's icon beside the text, at least as large as the design's buttons.
QPushButton* DialogButton(QStyle::StandardPixmap icon, const QString& text, QWidget* dialog) {
    auto* button = new FittedButton(dialog->style()->standardIcon(icon), text, dialog);
    button->setMinimumSize(UiPixels(kButtonSize));
    return button;
}

}  // namespace

OptionsDialog::OptionsDialog(CalculatorSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(tr("Options"));
    UseCloseOnlyFrame(*this);
    setFont(UiFont(8));
    CreateControls();
    NameAndOrderControls();
    AlignLists();
    connect(ok_, &QPushButton::clicked, this, &OptionsDialog::SaveSettings);
    connect(cancel_, &QPushButton::clicked, this, &OptionsDialog::reject);
}

void OptionsDialog::CreateControls() {
    auto* angleBox = new QGroupBox(tr("Angle"), this);
    QGridLayout* angle = BoxGrid(angleBox, 55, QMargins(kRadioInset, kRadioTop, kInset, kBottom));
    angle->setHorizontalSpacing(0);
    degree_ = new QRadioButton(tr("Degree"), angleBox);
    radian_ = new QRadioButton(tr("Radian"), angleBox);
    angle->addWidget(degree_, 0, 0, Qt::AlignLeft);
    angle->addWidget(radian_, 0, 1, Qt::AlignLeft);

    auto* digitsBox = new QGroupBox(tr("Display digits"), this);
    decimals_ = NumberList(kDecimalsRange);
    // Misspelt on purpose: the status bar shows the same words, and users know them so.
    AddList(ListsBox(digitsBox, 55), tr("Decimal presicion: "), decimals_, kWideList,
            tr("Decimal precision"));

    auto* expressionBox = new QGroupBox(tr("Expression"), this);
    QGridLayout* expression = ListsBox(expressionBox, 75);
    expressionFontSize_ = NumberList(kExpressionFontSizeRange);
    expressionFontColor_ = new ColorComboBox;
    for (const PaletteColor& entry : kColorPalette) {
        const Rgb rgb = RgbOf(entry.value);
        const QString name =
            QCoreApplication::translate(kPaletteContext, std::string(entry.name).c_str());
        expressionFontColor_->AddColor(name, QColor(rgb.red, rgb.green, rgb.blue),
                                       QString::fromLatin1(entry.identifier));
    }
    AddList(expression, tr("Font size:"), expressionFontSize_, kWideList,
            tr("Expression font size"));
    AddList(expression, tr("Font color:"), expressionFontColor_, kWideList,
            tr("Expression colour"));

    auto* displayBox = new QGroupBox(tr("Display"), this);
    QGridLayout* display = ListsBox(displayBox, 77);
    historyFontSize_ = NumberList(kHistoryFontSizeRange);
    resultFontSize_ = NumberList(kResultFontSizeRange);
    AddList(display, tr("History font size:"), historyFontSize_, kNarrowList,
            tr("History font size"));
    AddList(display, tr("Result font size:"), resultFontSize_, kNarrowList, tr("Result font size"));

    // Below the boxes, which keep their places; its text wraps within their width.
    auto* startWithAnswer =
        new WrappingCheckBox(tr("Start with ans when a line begins with an operator"), this);
    startWithAnswer->setContentsMargins(UiPixels(QMargins(kRadioInset, kCheckBoxTop, kInset, 0)));
    startWithAnswer_ = &startWithAnswer->Box();

    ok_ = DialogButton(QStyle::SP_DialogOkButton, tr("&OK"), this);
    cancel_ = DialogButton(QStyle::SP_DialogCancelButton, tr("&Cancel"), this);
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    // 13 pixels below the boxes, 10 from the edge.
    buttons->setContentsMargins(UiPixels(QMargins(0, 10, 6, 0)));
    buttons->setSpacing(UiPixels(9));
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(UiPixels(QMargins(4, 4, 4, 11)));
    layout->setSpacing(UiPixels(3));
    for (QGroupBox* box : {angleBox, digitsBox, expressionBox, displayBox})
        layout->addWidget(box);
    layout->addWidget(startWithAnswer);
    layout->addLayout(buttons);
}

void OptionsDialog::NameAndOrderControls() {
    // The controls in the order they stand, top to bottom and left to right, OK and Cancel last:
    // their tab order. Cancel still holds the focus when the dialog opens.
    const std::pair<QWidget*, const char*> controls[] = {
        {degree_, "degree"},
        {radian_, "radian"},
        {decimals_, "decimals"},
        {expressionFontSize_, "expressionFontSize"},
        {expressionFontColor_, "expressionFontColor"},
        {historyFontSize_, "historyFontSize"},
        {resultFontSize_, "resultFontSize"},
        {startWithAnswer_, "startWithAnswer"},
        {ok_, "ok"},
        {cancel_, "cancel"},
    };
    for (size_t i = 0; i < std::size(controls); ++i) {
        controls[i].first->setObjectName(QLatin1String(controls[i].second));
        if (i > 0)
            setTabOrder(controls[i - 1].first, controls[i].first);
    }
    cancel_->setFocus();
}

// Qt aligns the columns of one grid only: the lists of all three boxes, and the second radio
// button, stand in one column right of the widest label of any box.
void OptionsDialog::AlignLists() {
    int widest = UiPixels(kLabelColumn);
    for (const QGroupBox* box : findChildren<QGroupBox*>()) {
        for (const QLabel* label : box->findChildren<QLabel*>())
            widest = std::max(widest, label->sizeHint().width());
    }
    for (QGridLayout* grid : findChildren<QGridLayout*>())
        grid->setColumnMinimumWidth(0, widest);
}

void OptionsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        AlignLists();
}

void OptionsDialog::LoadSettings() {
    const CalculatorSettings settings = session_.OptionsInFile();
    degree_->setChecked(settings.angleUnit == "Degree");
    radian_->setChecked(settings.angleUnit == "Radian");
    SelectNumber(decimals_, settings.decimals);
    SelectNumber(expressionFontSize_, settings.expressionFontSize);
    SelectNumber(historyFontSize_, settings.historyFontSize);
    SelectNumber(resultFontSize_, settings.resultFontSize);
    expressionFontColor_->setCurrentIndex(PaletteIndexOf(settings.expressionFontColor));
    startWithAnswer_->setChecked(settings.startWithAnswer);
}

// The chosen colour's identifier; with none chosen, the identifier the palette falls back to.
std::string OptionsDialog::ColorIdentifier() const {
    const QVariant chosen = expressionFontColor_->currentData();
    return chosen.isValid() ? chosen.toString().toStdString()
                            : std::string(kColorPalette[kPaletteFallback].identifier);
}

void OptionsDialog::SaveSettings() {
    const SettingsTexts texts{
        .angleUnit = degree_->isChecked() ? "Degree" : "Radian",
        .decimals = NumberText(decimals_),
        .expressionFontSize = NumberText(expressionFontSize_),
        .expressionFontColor = ColorIdentifier(),
        .historyFontSize = NumberText(historyFontSize_),
        .resultFontSize = NumberText(resultFontSize_),
        .startWithAnswer = startWithAnswer_->isChecked() ? "1" : "0",
    };
    if (const std::optional<Notice> failed = session_.SaveOptions(texts)) {
        ShowMessage(this, MessageKind::Error, failed->text);
        return;
    }
    accept();
}

}  // namespace numora
