#include "ui/dialogs/options_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "settings/errors.h"
#include "settings/palette.h"
#include "settings/settings_file.h"
#include "ui/common/message_box.h"
#include "ui/common/ui_font.h"
#include "ui/dialogs/close_only_frame.h"
#include "ui/dialogs/color_list.h"

namespace numora {
namespace {

constexpr int kClientWidth = 233;
constexpr int kClientHeight = 324;
constexpr int kControlColumn = 100;  // left edge of the drop-down lists in their group boxes
constexpr int kLabelGap = 6;

// A drop-down list of the whole numbers first to last.
QComboBox* NumberList(QWidget* parent, int first, int last) {
    auto* list = new QComboBox(parent);
    for (int n = first; n <= last; ++n)
        list->addItem(QString::number(n));
    return list;
}

// Selects the item of value in a list that starts at first; a value outside leaves no selection.
void SelectNumber(QComboBox* list, int value, int first) {
    const int index = value - first;
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

QLabel* PlacedLabel(const char* text, QWidget* parent, int left, int top) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->adjustSize();
    label->move(left, top);
    return label;
}

std::string Text(const QComboBox* list) {
    return list->currentText().toStdString();
}

}  // namespace

OptionsDialog::OptionsDialog(std::string settingsPath, QWidget* parent)
    : QDialog(parent), settingsPath_(std::move(settingsPath)) {
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(QStringLiteral("Options"));
    UseCloseOnlyFrame(*this);
    setFont(UiFont(8));
    CreateControls();
    LoadSettings();
    connect(ok_, &QPushButton::clicked, this, &OptionsDialog::SaveSettings);
    connect(cancel_, &QPushButton::clicked, this, &OptionsDialog::reject);
}

void OptionsDialog::CreateControls() {
    auto* angleBox = new QGroupBox(QStringLiteral("Angle"), this);
    degree_ = new QRadioButton(QStringLiteral("Degree"), angleBox);
    radian_ = new QRadioButton(QStringLiteral("Radian"), angleBox);
    auto* digitsBox = new QGroupBox(QStringLiteral("Display digits"), this);
    // Misspelt on purpose: the status bar shows the same words, and users know them so.
    QLabel* decimalsLabel = PlacedLabel("Decimal presicion: ", digitsBox, 10, 22);
    decimals_ = NumberList(digitsBox, 6, 18);
    auto* expressionBox = new QGroupBox(QStringLiteral("Expression"), this);
    QLabel* fontSizeLabel = PlacedLabel("Font size:", expressionBox, 10, 20);
    expressionFontSize_ = NumberList(expressionBox, 8, 14);
    QLabel* fontColorLabel = PlacedLabel("Font color:", expressionBox, 10, 46);
    expressionFontColor_ = new ColorComboBox(expressionBox);
    auto* displayBox = new QGroupBox(QStringLiteral("Display"), this);
    QLabel* historyLabel = PlacedLabel("History font size:", displayBox, 10, 20);
    historyFontSize_ = NumberList(displayBox, 8, 10);
    QLabel* resultLabel = PlacedLabel("Result font size:", displayBox, 10, 46);
    resultFontSize_ = NumberList(displayBox, 9, 11);
    ok_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&OK"),
                          this);
    cancel_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("&Cancel"), this);

    // A desktop font wider than the designed one moves the lists right and widens the dialog,
    // rather than let a label run under its list.
    int widest = 0;
    for (const QLabel* label :
         {decimalsLabel, fontSizeLabel, fontColorLabel, historyLabel, resultLabel}) {
        widest = std::max(widest, label->geometry().right() + 1);
    }
    const int shift = std::max(0, widest + kLabelGap - kControlColumn);
    const int column = kControlColumn + shift;
    const int groupWidth = 225 + shift;

    setFixedSize(kClientWidth + shift, kClientHeight);
    angleBox->setGeometry(4, 4, groupWidth, 55);
    degree_->setGeometry(14, 24, std::max(65, degree_->sizeHint().width()), 17);
    radian_->setGeometry(94 + shift, 24, std::max(65, radian_->sizeHint().width()), 17);
    digitsBox->setGeometry(4, 62, groupWidth, 55);
    decimals_->setGeometry(column, 20, 115, 21);
    expressionBox->setGeometry(4, 120, groupWidth, 75);
    expressionFontSize_->setGeometry(column, 16, 115, 21);
    expressionFontColor_->setGeometry(column, 44, 115, 19);
    displayBox->setGeometry(4, 198, groupWidth, 77);
    historyFontSize_->setGeometry(column, 18, 61, 21);
    resultFontSize_->setGeometry(column, 44, 61, 21);
    ok_->setGeometry(64 + shift, 288, 75, 25);
    cancel_->setGeometry(148 + shift, 288, 75, 25);
    ok_->setDefault(true);

    const std::pair<QWidget*, const char*> names[] = {{degree_, "degree"},
                                                      {radian_, "radian"},
                                                      {decimals_, "decimals"},
                                                      {expressionFontSize_, "expressionFontSize"},
                                                      {expressionFontColor_, "expressionFontColor"},
                                                      {historyFontSize_, "historyFontSize"},
                                                      {resultFontSize_, "resultFontSize"},
                                                      {ok_, "ok"},
                                                      {cancel_, "cancel"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    // The controls in the order they stand, top to bottom and left to right, OK and Cancel last;
    // Cancel still holds the focus when the dialog opens.
    QWidget* const order[] = {degree_,
                              radian_,
                              decimals_,
                              expressionFontSize_,
                              expressionFontColor_,
                              historyFontSize_,
                              resultFontSize_,
                              ok_,
                              cancel_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    cancel_->setFocus();
}

void OptionsDialog::LoadSettings() {
    const CalculatorSettings settings =
        ReadCalculatorSettings(settingsPath_, kAngleDefaultAtStartUp);
    degree_->setChecked(settings.angleUnit == "Degree");
    radian_->setChecked(settings.angleUnit == "Radian");
    SelectNumber(decimals_, settings.decimals, 6);
    SelectNumber(expressionFontSize_, settings.expressionFontSize, 8);
    SelectNumber(historyFontSize_, settings.historyFontSize, 8);
    SelectNumber(resultFontSize_, settings.resultFontSize, 9);
    for (const PaletteColor& entry : kColorPalette) {
        const Rgb rgb = RgbOf(entry.value);
        expressionFontColor_->AddColor(QString::fromLatin1(entry.name),
                                       QColor(rgb.red, rgb.green, rgb.blue));
    }
    expressionFontColor_->setCurrentIndex(PaletteIndexOf(settings.expressionFontColor));
}

void OptionsDialog::SaveSettings() {
    const int color = PaletteIndexOf("cl" + Text(expressionFontColor_));
    const SettingsTexts texts{
        .angleUnit = degree_->isChecked() ? "Degree" : "Radian",
        .decimals = Text(decimals_),
        .expressionFontSize = Text(expressionFontSize_),
        .expressionFontColor = std::string(kColorPalette[static_cast<size_t>(color)].identifier),
        .historyFontSize = Text(historyFontSize_),
        .resultFontSize = Text(resultFontSize_),
    };
    try {
        WriteSettingsTexts(settingsPath_, texts);
    } catch (const FileError& error) {
        ShowStandardError(this, QString::fromStdString(error.what()));
        return;
    }
    accept();
}

}  // namespace numora
