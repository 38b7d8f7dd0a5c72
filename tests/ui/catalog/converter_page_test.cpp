// The "Conversion factors" page: converting as the user types, quietly while a number is
// unfinished, back with Enter, stepping with the arrow keys, categories, and the factor handed out
// by Add and Copy.
#include "tests/ui/catalog/catalog_window_fixture.h"

namespace numora {
namespace {

// Types into the two number fields of the conversion page and reads the other field, the units,
// the list and the messages the fixture collects. The upper field converts forward at each
// keystroke with the chosen row's factor; the lower one converts back on Enter. Choosing another
// row converts again from the field the user filled last, so the order of typing, stepping and
// choosing within a test decides what is expected. No test needs ShowPage, since the window opens
// on this page.
class ConverterPageTest : public CatalogWindowTest {
protected:
    // The row is chosen while both fields are still empty, so only the units change. The row
    // counts from 0 in the list of all factors, which is what Open shows.
    void OpenOnRow(int row, char separator = '.') {
        Open(separator);
        Control<QListWidget>("factors").setCurrentRow(row);
    }

    QLineEdit& Upper() { return Control<QLineEdit>("upperField"); }
    QLineEdit& Lower() { return Control<QLineEdit>("lowerField"); }
    QString Units() {
        return Control<QLabel>("upperUnit").text() + " " + Control<QLabel>("lowerUnit").text();
    }

    // The keys go in at the caret and nothing is cleared first: "5" typed after "2" makes 25. A
    // test that wants a new number clears the field before.
    void Type(QLineEdit& field, const QString& text) {
        field.setFocus();
        QTest::keyClicks(&field, text);
    }
};

// These rows hold for the list of all factors only; a chosen category numbers its rows from 0
// again.
constexpr int kMetreToFoot = 2;
constexpr int kMetreToMile = 3;
constexpr int kInchToCentimetre = 11;
constexpr int kInchToFoot = 12;
constexpr int kFootToInch = 17;
constexpr int kYardToFoot = 28;

TEST_F(ConverterPageTest, EveryKeystrokeInTheUpperFieldConverts) {
    Open();
    EXPECT_EQ(Units(), "[m] [cm]");  // the units of the row shown selected
    Type(Upper(), "2");
    EXPECT_EQ(Lower().text(), "200");
    Type(Upper(), "5");
    EXPECT_EQ(Lower().text(), "2500");
    EXPECT_EQ(Units(), "[m] [cm]");

    // The first Backspace leaves 2, which converts to 200. The second leaves nothing, and an empty
    // field converts nothing, so 200 stays instead of 2500 or a blank.
    QTest::keyClick(&Upper(), Qt::Key_Backspace);
    QTest::keyClick(&Upper(), Qt::Key_Backspace);
    EXPECT_EQ(Upper().text(), "");
    EXPECT_EQ(Lower().text(), "200");  // the last result stays
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ConverterPageTest, AnUnfinishedNumberLeavesTheLowerFieldEmptyWithoutABox) {
    Open();
    // Puts 300 into the lower field, so that the "-" below has a result to clear.
    Type(Upper(), "3");
    struct Typed {
        const char* text;
        const char* lower;
    };
    // Keys arrive one at a time, so "1e-5" passes through the unfinished "1e" and "1e-" before it
    // gives 0.00001 * 100 = 0.001. "1E4931" is well formed but overflows, which is as quiet during
    // typing as a malformed number.
    for (const Typed& typed : {Typed{"-", ""}, Typed{"-5", "-500"}, Typed{"1e-5", "0.001"},
                               Typed{"1e-5x", ""}, Typed{"x", ""}, Typed{"1E4931", ""}}) {
        SCOPED_TRACE(typed.text);
        Upper().clear();
        Type(Upper(), typed.text);
        EXPECT_EQ(Lower().text(), typed.lower);
        EXPECT_TRUE(Upper().hasFocus());
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ConverterPageTest, EnterOrConvertShowsWhyTheNumberCannotBeConverted) {
    Open();
    Type(Upper(), "-");
    QTest::keyClick(&Upper(), Qt::Key_Return);
    EXPECT_EQ(messages, QStringList({"'-' is not a valid floating point value."}));
    QTest::mouseClick(&Control<QPushButton>("convertButton"), Qt::LeftButton);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(Lower().text(), "");
    // The failed conversion left "-" in the upper field, so the 5 completes it to -5.
    Type(Upper(), "5");
    EXPECT_EQ(Lower().text(), "-500");
}

TEST_F(ConverterPageTest, BlanksAreTrimmedAtOnce) {
    Open();
    Type(Upper(), "-5 ");
    EXPECT_EQ(Upper().text(), "-5");
    Upper().setCursorPosition(0);
    QTest::keyClick(&Upper(), Qt::Key_Space);
    EXPECT_EQ(Upper().text(), "-5");
}

TEST_F(ConverterPageTest, EnterInTheLowerFieldConvertsBackAndKeepsTheTypedTextSelected) {
    OpenOnRow(kInchToCentimetre);
    Type(Lower(), "5.08");
    EXPECT_EQ(Upper().text(), "");  // typing there converts nothing
    // Back conversion divides by the factor: 5.08 / 2.54 = 2. The typed text ends up selected, so
    // the next number typed replaces it.
    QTest::keyClick(&Lower(), Qt::Key_Return);
    EXPECT_EQ(Upper().text(), "2");
    EXPECT_EQ(Lower().text(), "5.08");
    EXPECT_EQ(Lower().selectedText(), "5.08");
    EXPECT_EQ(Units(), "[in] [cm]");

    Control<QListWidget>("factors").setCurrentRow(kFootToInch);
    // The blanks are ignored for the value, 24 / 12 = 2, yet a conversion that succeeds leaves the
    // text as it was, blanks included.
    Lower().setText(" 24 ");
    Lower().setFocus();
    QTest::keyClick(&Lower(), Qt::Key_Enter);
    EXPECT_EQ(Upper().text(), "2");
    EXPECT_EQ(Lower().text(), " 24 ");
    EXPECT_EQ(Lower().selectedText(), " 24 ");
}

TEST_F(ConverterPageTest, AnErrorOnEnterLeavesTheLowerFieldTrimmed) {
    Open();
    Type(Upper(), "3");
    Lower().setText(" y ");
    Lower().setFocus();
    QTest::keyClick(&Lower(), Qt::Key_Return);
    EXPECT_EQ(messages, QStringList({"'y' is not a valid floating point value."}));
    EXPECT_EQ(Upper().text(), "");
    EXPECT_EQ(Lower().text(), "y");
}

TEST_F(ConverterPageTest, ConvertWithTheFocusInAnEmptyLowerFieldConvertsForward) {
    Open();
    Type(Upper(), "3");
    Lower().clear();
    Lower().setFocus();
    // The button leaves the focus in the lower field. As that field is empty there is nothing to
    // convert back, and the upper 3 gives 300.
    QTest::mouseClick(&Control<QPushButton>("convertButton"), Qt::LeftButton);
    EXPECT_TRUE(Lower().hasFocus());
    EXPECT_EQ(Lower().text(), "300");
}

TEST_F(ConverterPageTest, UpAndDownStepThroughTheListAndConvert) {
    Open();
    auto& list = Control<QListWidget>("factors");
    Type(Upper(), "2");
    // Down in the field moves the list's selection to metre to inch. The result is 2 / 0.0254 to
    // fifteen digits; the rounded factor the row shows, 39.37008, would give 78.74016.
    QTest::keyClick(&Upper(), Qt::Key_Down);
    EXPECT_EQ(SelectedRow(list), 1);
    EXPECT_EQ(Lower().text(), "78.740157480315");
    EXPECT_EQ(Upper().selectedText(), "2");
    EXPECT_TRUE(Upper().hasFocus());
    Lower().setText("300");
    Lower().setFocus();
    QTest::keyClick(&Lower(), Qt::Key_Up);  // the lower value stays, the upper one follows
    EXPECT_EQ(SelectedRow(list), 0);
    EXPECT_EQ(Upper().text(), "3");
    EXPECT_EQ(Lower().text(), "300");
    EXPECT_EQ(Lower().selectedText(), "300");
    // Row 0 is the first, and a further Up stays there instead of going round to the end.
    QTest::keyClick(&Lower(), Qt::Key_Up);
    EXPECT_EQ(SelectedRow(list), 0);

    Choose("conversionCategory", 12);  // Time
    Upper().clear();
    Type(Upper(), "1");
    // Twelve steps on a list of ten rows: the selection stops at row 9, the last.
    for (int step = 0; step < 12; ++step)
        QTest::keyClick(&Upper(), Qt::Key_Down);
    EXPECT_EQ(SelectedRow(list), 9);
    EXPECT_EQ(Lower().text(), "365.24");
}

TEST_F(ConverterPageTest, ARowChosenInTheListShowsItsUnitsAndConvertsTheUpperValue) {
    Open();
    auto& list = Control<QListWidget>("factors");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(Units(), "[m] [in]");
    EXPECT_TRUE(list.hasFocus());  // an empty upper field converts nothing

    Type(Upper(), "1");
    list.setFocus();
    // Now there is a number to convert: 1 / 0.3048 gives 3.28083989501312, and the focus moves to
    // the upper field.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(Units(), "[m] [ft]");
    EXPECT_EQ(Lower().text(), "3.28083989501312");
    EXPECT_TRUE(Upper().hasFocus());
}

TEST_F(ConverterPageTest, ACategoryRefillsTheListAndLeavesTheFields) {
    Open();
    Type(Upper(), "2");
    Choose("conversionCategory", 12);
    auto& list = Control<QListWidget>("factors");
    EXPECT_EQ(list.count(), 10);
    EXPECT_EQ(SelectedRow(list), 0);
    EXPECT_EQ(list.item(0)->text(), "1 [min] = 60 [s]");
    EXPECT_TRUE(list.hasFocus());
    EXPECT_EQ(Status(), "10 Conversion factors.");
    EXPECT_EQ(Upper().text(), "2");
    EXPECT_EQ(Lower().text(), "200");
    // The units still belong to the values in the fields and not to the newly selected minute row.
    // They change when a row is chosen.
    EXPECT_EQ(Units(), "[m] [cm]");
}

TEST_F(ConverterPageTest, AddAndCopyHandOutTheRowsFactor) {
    OpenOnRow(kYardToFoot);
    Type(Upper(), "2");
    commandLine.setText("1+");
    QTest::mouseClick(&Control<QPushButton>("conversionAddButton"), Qt::LeftButton);
    // Add hands out the factor 3 and not the converted value, which for 2 yards is 6.
    EXPECT_EQ(commandLine.text(), "1+3");
    EXPECT_EQ(commandLine.cursorPosition(), 3);

    auto& list = Control<QListWidget>("factors");
    list.setCurrentRow(kInchToCentimetre);
    QTest::mouseClick(&Control<QPushButton>("conversionCopyButton"), Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "2.54");
    list.setFocus();
    commandLine.clear();
    Press(list, Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(commandLine.text(), "2.54");
}

TEST_F(ConverterPageTest, ACommaLocaleConvertsRowsWithDecimalFactors) {
    OpenOnRow(kInchToCentimetre, ',');
    Type(Upper(), "2,5");
    EXPECT_EQ(Lower().text(), "6,35");
    EXPECT_TRUE(messages.isEmpty());
    QTest::mouseClick(&Control<QPushButton>("conversionCopyButton"), Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "2,54");
    // The 0 goes behind the 6,35 already there. 6,350 / 2,54 gives 2,5 again, read and written
    // with the comma.
    Type(Lower(), "0");
    QTest::keyClick(&Lower(), Qt::Key_Return);
    EXPECT_EQ(Upper().text(), "2,5");
}

TEST_F(ConverterPageTest, ConvertsWithTheExactRatioOfTheUnitsBothWays) {
    OpenOnRow(kMetreToFoot);
    // A foot is 0.3048 m and a mile 1609.344 m, so both must come out as a bare 1. A rounded
    // factor would leave stray digits behind it.
    Type(Upper(), "0.3048");
    EXPECT_EQ(Lower().text(), "1");
    auto& list = Control<QListWidget>("factors");
    list.setCurrentRow(kMetreToMile);
    Upper().clear();
    Type(Upper(), "1609.344");
    EXPECT_EQ(Lower().text(), "1");
    Lower().clear();
    Type(Lower(), "5");
    QTest::keyClick(&Lower(), Qt::Key_Return);
    EXPECT_EQ(Upper().text(), "8046.72");
}

// 50 cm is 19.6850393700787 in to fifteen digits, which converted forward again is
// 49.9999999999999 cm: the 50 is the user's and stays.
TEST_F(ConverterPageTest, AValueTypedIntoTheLowerFieldStaysAsTyped) {
    OpenOnRow(kInchToCentimetre);
    Type(Lower(), "50");
    QTest::keyClick(&Lower(), Qt::Key_Return);
    EXPECT_EQ(Upper().text(), "19.6850393700787");
    auto& list = Control<QListWidget>("factors");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);  // 1 [in] = 0.08333333 [ft]
    EXPECT_EQ(Lower().text(), "50");
    // The 50 now counts as feet, and 50 * 12 = 600 inches.
    EXPECT_EQ(Upper().text(), "600");
    EXPECT_EQ(Units(), "[in] [ft]");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(Lower().text(), "50");
    EXPECT_EQ(Upper().text(), "19.6850393700787");
    QTest::keyClick(&Lower(), Qt::Key_Down);
    EXPECT_EQ(SelectedRow(list), kInchToFoot);
    EXPECT_EQ(Lower().text(), "50");
    EXPECT_EQ(Upper().text(), "600");

    // The 0 goes behind 600, and 6000 / 12 = 500. From here a change of row keeps the 6000 and
    // computes the lower value, 6000 * 2.54 = 15240.
    Type(Upper(), "0");  // now the upper value is the user's
    EXPECT_EQ(Lower().text(), "500");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(Upper().text(), "6000");
    EXPECT_EQ(Lower().text(), "15240");
}

TEST_F(ConverterPageTest, RowsShowTheirFactorsWithTheLocalesSeparator) {
    Open(',');
    const auto& list = Control<QListWidget>("factors");
    EXPECT_EQ(list.item(1)->text(), "1 [m] = 39,37008 [in]");
    EXPECT_EQ(list.item(8)->text(), "1 [cm] = 6,213712E-6 [mi]");
    EXPECT_EQ(list.item(0)->text(), "1 [m] = 100 [cm]");
}

TEST_F(ConverterPageTest, TheLowerFieldIsDrawnAsAnEditableField) {
    Open();
    EXPECT_FALSE(Lower().isReadOnly());
    EXPECT_EQ(Lower().palette().color(QPalette::Base), Upper().palette().color(QPalette::Base));
    // Comparing the two fields alone would also pass if both were tinted, so the lower one is held
    // against the application's own palette too.
    EXPECT_EQ(Lower().palette().color(QPalette::Base),
              QApplication::palette(&Lower()).color(QPalette::Base));
}

TEST_F(ConverterPageTest, AnOverflowReachesTheErrorBoxOnEnter) {
    Open();
    Type(Upper(), "1E4931");
    QTest::keyClick(&Upper(), Qt::Key_Return);
    // The list holds exactly one message, so typing the number opened no box and Enter opened one.
    EXPECT_EQ(messages, QStringList({"Floating point overflow."}));
    EXPECT_EQ(Lower().text(), "");
}

TEST_F(ConverterPageTest, TheFieldMenusKeysActOnTheirOwnField) {
    Open();
    Type(Upper(), "12");
    Upper().setSelection(0, 1);
    Press(Upper(), Qt::CTRL | Qt::Key_Insert);  // not the upper field's Delete: copies
    EXPECT_EQ(Upper().text(), "12");
    // Delete has a different key in each field: Ctrl+Delete in the upper one, Ctrl+Insert in the
    // lower one. Removing the selected 1 counts as an edit, so the 2 left over converts to 200.
    Press(Upper(), Qt::CTRL | Qt::Key_Delete);
    EXPECT_EQ(Upper().text(), "2");
    EXPECT_EQ(Lower().text(), "200");

    Lower().setFocus();
    Press(Lower(), Qt::CTRL | Qt::Key_A);
    Press(Lower(), Qt::CTRL | Qt::Key_Insert);
    EXPECT_EQ(Lower().text(), "");
}

}  // namespace
}  // namespace numora
