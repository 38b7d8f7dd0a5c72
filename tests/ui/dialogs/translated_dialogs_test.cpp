// The options dialog's and the about box's words pass through translation; what the settings file
// holds does not.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "session/calculator_session.h"
#include "settings/ini_file.h"
#include "tests/support/marking_translator.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/about_info.h"
#include "ui/dialogs/options_dialog.h"

namespace numora {
namespace {

// Looks through all descendants for a child of this type and name. The check is an EXPECT because
// an ASSERT returns without a value, which a function returning a reference does not allow.
template <typename Widget>
Widget& Child(const QWidget& parent, const char* name) {
    auto* child = parent.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

// The translator puts brackets round every text it is asked for, so a word without them did not
// pass through translation, and brackets in the file would mean that a translated word was saved.
TEST(TranslatedOptionsDialogTest, TheWordsAreTranslatedAndTheFileKeepsItsValues) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path =
        QDir(folder.path()).filePath(QStringLiteral("numora.ini")).toStdString();
    std::ofstream(path, std::ios::binary)
        << "[Options]\nAngle=Degree\nDecimals=10\n[Font]\nSize=9\nColor=clNavy\n"
           "[History Font]\nSize=8\n[Result Font]\nSize=9\n";
    // Made before the dialog, so that it is in place when the dialog's words are looked up, and
    // kept until the end of the test.
    const MarkingTranslator translator;
    CalculatorSession session({.settings = path, .history = {}, .historyText = {}});
    OptionsDialog dialog(session, nullptr);
    dialog.LoadSettings();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_EQ(dialog.windowTitle(), "[Options]");
    QStringList titles;
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        titles.append(box->title());
    // The comparison includes the order in which the boxes are found among the children, so
    // rearranging the dialog's widgets can change it.
    EXPECT_EQ(titles, QStringList({"[Angle]", "[Display digits]", "[Expression]", "[Display]"}));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels.append(label->text());
    // The check box's words are in this list because they stand in a label of their own. Spaces
    // count too, as in the first entry, which ends with one inside its bracket.
    EXPECT_EQ(labels, QStringList({"[Decimal presicion: ]", "[Font size:]", "[Font color:]",
                                   "[History font size:]", "[Result font size:]",
                                   "[Start with ans when a line begins with an operator]"}));
    EXPECT_EQ(Child<QRadioButton>(dialog, "degree").text(), "[Degree]");
    EXPECT_EQ(Child<QRadioButton>(dialog, "radian").text(), "[Radian]");
    EXPECT_EQ(Child<QPushButton>(dialog, "ok").text(), "[&OK]");
    EXPECT_EQ(Child<QPushButton>(dialog, "cancel").text(), "[&Cancel]");
    auto& colors = Child<QComboBox>(dialog, "expressionFontColor");
    EXPECT_EQ(colors.currentText(), "[Navy]");
    EXPECT_EQ(colors.itemText(15), "[SkyBlue]");
    // Numbers are shown without brackets, as they are not translated.
    EXPECT_EQ(Child<QComboBox>(dialog, "decimals").currentText(), "10");

    QTest::mouseClick(&Child<QRadioButton>(dialog, "radian"), Qt::LeftButton);
    // Index 9 is Red. Its caption is in brackets, yet the file must receive the identifier clRed.
    colors.setCurrentIndex(9);
    QTest::mouseClick(&Child<QPushButton>(dialog, "ok"), Qt::LeftButton);
    const std::string file = ReadIniFile(path);
    // The key and the line's end are part of the search, so a value with anything added before or
    // after it would not match.
    EXPECT_NE(file.find("Angle=Radian\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Color=clRed\n"), std::string::npos) << file;
}

TEST(TranslatedAboutBoxTest, TheWordsAreTranslatedAndTheAddressesShownAsTheyAre) {
    const MarkingTranslator translator;
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), "[About Numora]");
    struct Case {
        const char* label;
        QString text;
    };
    // Case is named in each entry because the type of a bare braced list could not be deduced
    // here. The e-mail address is the one text expected without brackets; the version and the
    // author's name stand inside the brackets of the sentence that holds them.
    for (const Case& test :
         {Case{"nameAndVersion", QStringLiteral("[Vantemor %1]").arg(about::kVersion)},
          Case{"description", "[Scientific Calculator]"},
          Case{"homePageNote", "[Visit the home page project for support and news.]"},
          Case{"emailLink", QString::fromUtf8(about::kAuthorEmail)},
          Case{"emailNote", "[If you want to report a bug send me an e-mail.]"},
          Case{"author", QStringLiteral("[Programmed by: %1]").arg(about::kAuthorName)}})
        EXPECT_EQ(Child<QLabel>(box, test.label).text(), test.text) << test.label;
    // A link's tool tip is translated even though the address it belongs to is not.
    EXPECT_EQ(Child<QLabel>(box, "homePageLink").toolTip(), "[Vantemor home page]");
    EXPECT_EQ(Child<QLabel>(box, "emailLink").toolTip(), "[Vantemor e-mail]");
    EXPECT_EQ(Child<QPushButton>(box, "ok").text(), "[&OK]");
}

}  // namespace
}  // namespace numora
