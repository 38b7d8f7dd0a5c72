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

Tfrmoptions::Tfrmoptions(std::string settingsPath, QWidget* parent)
    : QDialog(parent), settingsPath_(std::move(settingsPath)) {
    setObjectName(QStringLiteral("frmoptions"));
    setWindowTitle(QStringLiteral("Options"));
    UseCloseOnlyFrame(*this);
    setFont(UiFont(8));
    BuildLayout();
    FormCreate();
    connect(bbOk, &QPushButton::clicked, this, &Tfrmoptions::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &Tfrmoptions::bbCancelClick);
}

void Tfrmoptions::BuildLayout() {
    gbangle = new QGroupBox(QStringLiteral("Angle"), this);
    rbdeg = new QRadioButton(QStringLiteral("Degree"), gbangle);
    rbrad = new QRadioButton(QStringLiteral("Radian"), gbangle);
    gbdpp = new QGroupBox(QStringLiteral("Display digits"), this);
    Label1 = PlacedLabel("Decimal presicion: ", gbdpp, 10, 22);
    cbdpp = NumberList(gbdpp, 6, 18);
    gbfont = new QGroupBox(QStringLiteral("Expression"), this);
    lblfontsize = PlacedLabel("Font size:", gbfont, 10, 20);
    cbefs = NumberList(gbfont, 8, 14);
    lblfontcolor = PlacedLabel("Font color:", gbfont, 10, 46);
    cbefc = new ColorComboBox(gbfont);
    GroupBox1 = new QGroupBox(QStringLiteral("Display"), this);
    Label2 = PlacedLabel("History font size:", GroupBox1, 10, 20);
    cbhfs = NumberList(GroupBox1, 8, 10);
    Label3 = PlacedLabel("Result font size:", GroupBox1, 10, 46);
    cbrfs = NumberList(GroupBox1, 9, 11);
    bbOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&OK"),
                           this);
    bbCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                               QStringLiteral("&Cancel"), this);

    // A desktop font wider than the designed one moves the lists right and widens the dialog,
    // rather than let a label run under its list.
    int widest = 0;
    for (const QLabel* label : {Label1, lblfontsize, lblfontcolor, Label2, Label3}) {
        widest = std::max(widest, label->geometry().right() + 1);
    }
    const int shift = std::max(0, widest + kLabelGap - kControlColumn);
    const int column = kControlColumn + shift;
    const int groupWidth = 225 + shift;

    setFixedSize(kClientWidth + shift, kClientHeight);
    gbangle->setGeometry(4, 4, groupWidth, 55);
    rbdeg->setGeometry(14, 24, std::max(65, rbdeg->sizeHint().width()), 17);
    rbrad->setGeometry(94 + shift, 24, std::max(65, rbrad->sizeHint().width()), 17);
    gbdpp->setGeometry(4, 62, groupWidth, 55);
    cbdpp->setGeometry(column, 20, 115, 21);
    gbfont->setGeometry(4, 120, groupWidth, 75);
    cbefs->setGeometry(column, 16, 115, 21);
    cbefc->setGeometry(column, 44, 115, 19);
    GroupBox1->setGeometry(4, 198, groupWidth, 77);
    cbhfs->setGeometry(column, 18, 61, 21);
    cbrfs->setGeometry(column, 44, 61, 21);
    bbOk->setGeometry(64 + shift, 288, 75, 25);
    bbCancel->setGeometry(148 + shift, 288, 75, 25);
    bbOk->setDefault(true);

    const std::pair<QWidget*, const char*> names[] = {
        {gbangle, "gbangle"}, {rbdeg, "rbdeg"},
        {rbrad, "rbrad"},     {gbdpp, "gbdpp"},
        {Label1, "Label1"},   {cbdpp, "cbdpp"},
        {gbfont, "gbfont"},   {lblfontsize, "lblfontsize"},
        {cbefs, "cbefs"},     {lblfontcolor, "lblfontcolor"},
        {cbefc, "cbefc"},     {GroupBox1, "GroupBox1"},
        {Label2, "Label2"},   {cbhfs, "cbhfs"},
        {Label3, "Label3"},   {cbrfs, "cbrfs"},
        {bbOk, "bbOk"},       {bbCancel, "bbCancel"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    // The controls in the order they stand, top to bottom and left to right, OK and Cancel last;
    // Cancel still holds the focus when the dialog opens.
    const QWidget* order[] = {rbdeg, rbrad, cbdpp, cbefs, cbefc, cbhfs, cbrfs, bbOk, bbCancel};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    }
    bbCancel->setFocus();
}

void Tfrmoptions::FormCreate() {
    const CalculatorSettings settings =
        ReadCalculatorSettings(settingsPath_, kAngleDefaultAtStartUp);
    rbdeg->setChecked(settings.angleUnit == "Degree");
    rbrad->setChecked(settings.angleUnit == "Radian");
    SelectNumber(cbdpp, settings.decimals, 6);
    SelectNumber(cbefs, settings.expressionFontSize, 8);
    SelectNumber(cbhfs, settings.historyFontSize, 8);
    SelectNumber(cbrfs, settings.resultFontSize, 9);
    for (const PaletteColor& entry : kColorPalette) {
        const Rgb rgb = RgbOf(entry.value);
        cbefc->AddColor(QString::fromLatin1(entry.name), QColor(rgb.red, rgb.green, rgb.blue));
    }
    cbefc->setCurrentIndex(PaletteIndexOf(settings.expressionFontColor));
}

void Tfrmoptions::bbOkClick() {
    const int color = PaletteIndexOf("cl" + Text(cbefc));
    const SettingsTexts texts{
        .angleUnit = rbdeg->isChecked() ? "Degree" : "Radian",
        .decimals = Text(cbdpp),
        .expressionFontSize = Text(cbefs),
        .expressionFontColor = std::string(kColorPalette[static_cast<size_t>(color)].identifier),
        .historyFontSize = Text(cbhfs),
        .resultFontSize = Text(cbrfs),
    };
    try {
        WriteSettingsTexts(settingsPath_, texts);
    } catch (const FileError& error) {
        ShowStandardError(this, QString::fromStdString(error.what()));
        return;
    }
    accept();
}

void Tfrmoptions::bbCancelClick() {
    reject();
}

}  // namespace numora
