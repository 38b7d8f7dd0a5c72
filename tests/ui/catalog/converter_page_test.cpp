// The "Conversion factors" page: converting as the user types, quietly while a number is
// unfinished, back with Enter, stepping with the arrow keys, categories, and the factor handed out
// by Add and Copy.
#include "tests/ui/catalog/catalog_window_fixture.h"

namespace numora {
namespace {

class ConverterPageTest : public CatalogWindowTest {
protected:
    void openOnRow(int row, char separator = '.') {
        open(separator);
        control<QListWidget>("lbcfactors").setCurrentRow(row);
    }

    QLineEdit& upper() { return control<QLineEdit>("edtce"); }
    QLineEdit& lower() { return control<QLineEdit>("edtcs"); }
    QString units() {
        return control<QLabel>("lblue").text() + " " + control<QLabel>("lblus").text();
    }

    void type(QLineEdit& field, const QString& text) {
        field.setFocus();
        QTest::keyClicks(&field, text);
    }
};

constexpr int kMetreToCentimetre = 0;
constexpr int kInchToCentimetre = 11;
constexpr int kFootToInch = 17;
constexpr int kYardToFoot = 28;

TEST_F(ConverterPageTest, EveryKeystrokeInTheUpperFieldConverts) {
    open();
    EXPECT_EQ(units(), " ");
    type(upper(), "2");
    EXPECT_EQ(lower().text(), "200");
    type(upper(), "5");
    EXPECT_EQ(lower().text(), "2500");
    EXPECT_EQ(units(), "[m] [cm]");

    QTest::keyClick(&upper(), Qt::Key_Backspace);
    QTest::keyClick(&upper(), Qt::Key_Backspace);
    EXPECT_EQ(upper().text(), "");
    EXPECT_EQ(lower().text(), "200");  // the last result stays
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ConverterPageTest, AnUnfinishedNumberLeavesTheLowerFieldEmptyWithoutABox) {
    open();
    type(upper(), "3");
    struct Typed {
        const char* text;
        const char* lower;
    };
    for (const Typed& typed : {Typed{"-", ""}, Typed{"-5", "-500"}, Typed{"1e-5", "0.001"},
                               Typed{"1e-5x", ""}, Typed{"x", ""}, Typed{"1E4931", ""}}) {
        SCOPED_TRACE(typed.text);
        upper().clear();
        type(upper(), typed.text);
        EXPECT_EQ(lower().text(), typed.lower);
        EXPECT_TRUE(upper().hasFocus());
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ConverterPageTest, EnterOrConvertShowsWhyTheNumberCannotBeConverted) {
    open();
    type(upper(), "-");
    QTest::keyClick(&upper(), Qt::Key_Return);
    EXPECT_EQ(messages, QStringList({"'-' is not a valid floating point value."}));
    QTest::mouseClick(&control<QPushButton>("sbconvert"), Qt::LeftButton);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(lower().text(), "");
    type(upper(), "5");
    EXPECT_EQ(lower().text(), "-500");
}

TEST_F(ConverterPageTest, BlanksAreTrimmedAtOnce) {
    open();
    type(upper(), "-5 ");
    EXPECT_EQ(upper().text(), "-5");
    upper().setCursorPosition(0);
    QTest::keyClick(&upper(), Qt::Key_Space);
    EXPECT_EQ(upper().text(), "-5");
}

TEST_F(ConverterPageTest, EnterInTheLowerFieldConvertsBackAndKeepsTheTypedTextSelected) {
    openOnRow(kInchToCentimetre);
    type(lower(), "5.08");
    EXPECT_EQ(upper().text(), "");  // typing there converts nothing
    QTest::keyClick(&lower(), Qt::Key_Return);
    EXPECT_EQ(upper().text(), "2");
    EXPECT_EQ(lower().text(), "5.08");
    EXPECT_EQ(lower().selectedText(), "5.08");
    EXPECT_EQ(units(), "[in] [cm]");

    control<QListWidget>("lbcfactors").setCurrentRow(kFootToInch);
    lower().setText(" 24 ");
    lower().setFocus();
    QTest::keyClick(&lower(), Qt::Key_Enter);
    EXPECT_EQ(upper().text(), "2");
    EXPECT_EQ(lower().text(), " 24 ");
    EXPECT_EQ(lower().selectedText(), " 24 ");
}

TEST_F(ConverterPageTest, AnErrorOnEnterLeavesTheLowerFieldTrimmed) {
    open();
    type(upper(), "3");
    lower().setText(" y ");
    lower().setFocus();
    QTest::keyClick(&lower(), Qt::Key_Return);
    EXPECT_EQ(messages, QStringList({"'y' is not a valid floating point value."}));
    EXPECT_EQ(upper().text(), "");
    EXPECT_EQ(lower().text(), "y");
}

TEST_F(ConverterPageTest, ConvertWithTheFocusInAnEmptyLowerFieldConvertsForward) {
    open();
    type(upper(), "3");
    lower().clear();
    lower().setFocus();
    QTest::mouseClick(&control<QPushButton>("sbconvert"), Qt::LeftButton);
    EXPECT_TRUE(lower().hasFocus());
    EXPECT_EQ(lower().text(), "300");
}

TEST_F(ConverterPageTest, UpAndDownStepThroughTheListAndConvert) {
    open();
    auto& list = control<QListWidget>("lbcfactors");
    type(upper(), "2");
    QTest::keyClick(&upper(), Qt::Key_Down);
    EXPECT_EQ(selectedRow(list), 1);
    EXPECT_EQ(lower().text(), "78.73992");
    EXPECT_EQ(upper().selectedText(), "2");
    EXPECT_TRUE(upper().hasFocus());
    lower().setText("300");
    lower().setFocus();
    QTest::keyClick(&lower(), Qt::Key_Up);  // the lower value stays, the upper one follows
    EXPECT_EQ(selectedRow(list), 0);
    EXPECT_EQ(upper().text(), "3");
    EXPECT_EQ(lower().text(), "300");
    EXPECT_EQ(lower().selectedText(), "300");
    QTest::keyClick(&lower(), Qt::Key_Up);
    EXPECT_EQ(selectedRow(list), 0);

    choose("cbcategorycf", 12);  // Time
    upper().clear();
    type(upper(), "1");
    for (int step = 0; step < 12; ++step)
        QTest::keyClick(&upper(), Qt::Key_Down);
    EXPECT_EQ(selectedRow(list), 9);
    EXPECT_EQ(lower().text(), "365.24");
}

TEST_F(ConverterPageTest, ARowChosenInTheListShowsItsUnitsAndConvertsTheUpperValue) {
    open();
    auto& list = control<QListWidget>("lbcfactors");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(units(), "[m] [in]");
    EXPECT_TRUE(list.hasFocus());  // an empty upper field converts nothing

    type(upper(), "1");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(units(), "[m] [ft]");
    EXPECT_EQ(lower().text(), "3.28083");
    EXPECT_TRUE(upper().hasFocus());
}

TEST_F(ConverterPageTest, ACategoryRefillsTheListAndLeavesTheFields) {
    open();
    type(upper(), "2");
    choose("cbcategorycf", 12);
    auto& list = control<QListWidget>("lbcfactors");
    EXPECT_EQ(list.count(), 10);
    EXPECT_EQ(selectedRow(list), 0);
    EXPECT_EQ(list.item(0)->text(), "1 [min] = 60 [s]");
    EXPECT_TRUE(list.hasFocus());
    EXPECT_EQ(status(), "10 Conversion factors.");
    EXPECT_EQ(upper().text(), "2");
    EXPECT_EQ(lower().text(), "200");
    EXPECT_EQ(units(), "[m] [cm]");
}

TEST_F(ConverterPageTest, AddAndCopyHandOutTheRowsFactor) {
    openOnRow(kYardToFoot);
    type(upper(), "2");
    commandLine.setText("1+");
    QTest::mouseClick(&control<QPushButton>("bbaddf"), Qt::LeftButton);
    EXPECT_EQ(commandLine.text(), "1+3");
    EXPECT_EQ(commandLine.cursorPosition(), 3);

    auto& list = control<QListWidget>("lbcfactors");
    list.setCurrentRow(kInchToCentimetre);
    QTest::mouseClick(&control<QPushButton>("bbcopyf"), Qt::LeftButton);
    EXPECT_EQ(clipboard(), "2.54");
    list.setFocus();
    commandLine.clear();
    press(list, Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(commandLine.text(), "2.54");
}

TEST_F(ConverterPageTest, ACommaLocaleConvertsRowsWithDecimalFactors) {
    openOnRow(kInchToCentimetre, ',');
    type(upper(), "2,5");
    EXPECT_EQ(lower().text(), "6,35");
    EXPECT_TRUE(messages.isEmpty());
    QTest::mouseClick(&control<QPushButton>("bbcopyf"), Qt::LeftButton);
    EXPECT_EQ(clipboard(), "2,54");
    type(lower(), "0");
    QTest::keyClick(&lower(), Qt::Key_Return);
    EXPECT_EQ(upper().text(), "2,5");
}

TEST_F(ConverterPageTest, AnOverflowReachesTheErrorBoxOnEnter) {
    open();
    type(upper(), "1E4931");
    QTest::keyClick(&upper(), Qt::Key_Return);
    EXPECT_EQ(messages, QStringList({"Floating point overflow."}));
    EXPECT_EQ(lower().text(), "");
}

TEST_F(ConverterPageTest, TheFieldMenusKeysActOnTheirOwnField) {
    open();
    type(upper(), "12");
    upper().setSelection(0, 1);
    press(upper(), Qt::CTRL | Qt::Key_Insert);  // not the upper field's Delete: copies
    EXPECT_EQ(upper().text(), "12");
    press(upper(), Qt::CTRL | Qt::Key_Delete);
    EXPECT_EQ(upper().text(), "2");
    EXPECT_EQ(lower().text(), "200");

    lower().setFocus();
    press(lower(), Qt::CTRL | Qt::Key_A);
    press(lower(), Qt::CTRL | Qt::Key_Insert);
    EXPECT_EQ(lower().text(), "");
}

}  // namespace
}  // namespace numora
