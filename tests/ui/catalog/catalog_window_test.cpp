// The window as a whole and its Functions and Constant pages.
#include <QContextMenuEvent>
#include <QMenu>

#include "tests/ui/catalog/catalog_window_fixture.h"

namespace numora {
namespace {

// Drives a real catalog window with mouse and key events and reads the outcome from its lists, its
// status label, the clipboard and the command line beside it. Open comes first in each test,
// because Control looks names up in the window opened last; ShowPage then brings up another page
// where one is needed. What Add hands out travels through AddRequested into the command line and
// replaces the selection there, while Copy writes to the clipboard, which SetUp has filled with
// "before".
TEST_F(CatalogWindowTest, OpensOnTheConversionPageAndCountsThePageShown) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Catalog");
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    auto& pages = Control<QTabWidget>("pages");
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.tabText(0), "Functions");
    EXPECT_EQ(pages.tabText(1), "Conversion factors");
    EXPECT_EQ(pages.tabText(2), "Constant");
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(Status(), "318 conversion factors.");
    EXPECT_TRUE(Control<QListWidget>("factors").hasFocus());

    ShowPage(0);
    EXPECT_EQ(Status(), "35 functions.");
    const auto& functions = Control<QListWidget>("functions");
    EXPECT_TRUE(functions.hasFocus());
    EXPECT_EQ(SelectedRow(functions), 0);
    const QStringList all = Rows(functions);
    EXPECT_EQ(all.size(), 35);
    // Symbols lead and letters sort without regard to case: two symbols and the 14 names in a fill
    // rows 0 to 15, so "C" is row 16. Plain code point order would put "C" ahead of "abs()" and
    // "²" behind the letters.
    EXPECT_EQ(all.mid(0, 4), QStringList({"!", "²", "abs()", "acos()"}));
    EXPECT_EQ(all.mid(16, 2), QStringList({"C", "cos()"}));

    ShowPage(2);
    EXPECT_EQ(Status(), "28 constant.");
    EXPECT_EQ(Control<QLabel>("description").text(), "Archimedes' Constant.");
    // A shorter list makes value(5) an empty string, so a missing row fails the comparison instead
    // of reading past the end.
    EXPECT_EQ(Rows(Control<QListWidget>("constants")).value(5), "G = 6.67430E-11 [N*m²/kg²]");
}

TEST_F(CatalogWindowTest, ACategoryRefillsTheFunctionList) {
    Open();
    ShowPage(0);
    const auto& functions = Control<QListWidget>("functions");
    // Choose presses Down once per step, so categories 1 and 2 are applied on the way; a refill
    // has to replace the rows and not append to them.
    Choose("functionCategory", 3);
    EXPECT_EQ(Rows(functions), QStringList({"²", "abs()", "ans()", "sqrt()"}));
    EXPECT_EQ(Status(), "4 functions.");
    EXPECT_EQ(SelectedRow(functions), 0);
    EXPECT_TRUE(functions.hasFocus());
    Choose("functionCategory", 4);
    EXPECT_EQ(Rows(functions), QStringList({"!", "C", "P", "rand()"}));
}

TEST_F(CatalogWindowTest, SearchFiltersByCaseSensitivePrefixAndAnEmptySearchKeepsTheList) {
    Open();
    ShowPage(0);
    auto& search = Control<QLineEdit>("search");
    const auto& functions = Control<QListWidget>("functions");
    search.setFocus();
    QTest::keyClick(&search, Qt::Key_A);
    EXPECT_EQ(functions.count(), 14);
    EXPECT_EQ(Status(), "14 functions.");
    // Backspace empties the search, which keeps the 14 rows and does not bring back all 35.
    QTest::keyClick(&search, Qt::Key_Backspace);
    EXPECT_EQ(functions.count(), 14);
    EXPECT_EQ(Status(), "14 functions.");
    QTest::keyClicks(&search, "A");
    EXPECT_EQ(functions.count(), 0);
    EXPECT_EQ(Status(), "0 functions.");
    search.clear();
    // The list is empty at this point, yet c finds six rows: a search goes over the functions anew
    // and not over the rows shown. "C" stays out because its case differs.
    QTest::keyClicks(&search, "c");
    EXPECT_EQ(Rows(functions),
              QStringList({"cos()", "cosh()", "cot()", "coth()", "csc()", "csch()"}));
    EXPECT_EQ(Control<QComboBox>("functionCategory").currentText(), "All");

    // The drop-down list still stands at All, where Choose would press no key. Going to another
    // category and back is what fills the full list again.
    Choose("functionCategory", 1);
    Choose("functionCategory", 0);
    EXPECT_EQ(functions.count(), 35);
}

TEST_F(CatalogWindowTest, SearchChoosesTheFirstMatchWhichEnterAdds) {
    Open();
    ShowPage(0);
    auto& search = Control<QLineEdit>("search");
    const auto& functions = Control<QListWidget>("functions");
    search.setFocus();
    QTest::keyClicks(&search, "sq");
    EXPECT_EQ(Rows(functions), QStringList({"sqrt()"}));
    // The search itself selects the first match, which gives Enter in the search field a row to
    // add.
    EXPECT_EQ(SelectedRow(functions), 0);
    EXPECT_EQ(Status(), "1 functions.");
    commandLine.setText("1+");
    QTest::keyClick(&search, Qt::Key_Return);
    EXPECT_EQ(commandLine.text(), "1+sqrt()");

    // Shortening sq to s widens the matches again, and the selection goes to the new first row,
    // sec().
    QTest::keyClick(&search, Qt::Key_Backspace);
    EXPECT_EQ(SelectedRow(functions), 0);
    EXPECT_EQ(functions.item(0)->text(), "sec()");
    QTest::keyClick(&search, Qt::Key_Enter);
    EXPECT_EQ(commandLine.text(), "1+sqrt()sec()");
}

TEST_F(CatalogWindowTest, PhysicalConstantsShowTheDescriptionOfTheirRow) {
    Open();
    ShowPage(2);
    Choose("constantCategory", 2);
    auto& constants = Control<QListWidget>("constants");
    EXPECT_EQ(constants.count(), 24);
    EXPECT_EQ(Status(), "24 constant.");
    EXPECT_EQ(Control<QLabel>("description").text(), "Speed of light in vacuum.");
    QTest::keyClick(&constants, Qt::Key_Down);
    QTest::keyClick(&constants, Qt::Key_Down);
    EXPECT_EQ(constants.currentItem()->text(), "g = 9.80665 [m/s²]");
    EXPECT_EQ(Control<QLabel>("description").text(), "Acceleration of gravity.");
}

TEST_F(CatalogWindowTest, AddInsertsAtTheCaretAndCopyFillsTheClipboard) {
    Open();
    ShowPage(0);
    auto& functions = Control<QListWidget>("functions");
    // The row is looked up by its text and not by a fixed number. A missing name would give -1,
    // which selects no row.
    functions.setCurrentRow(static_cast<int>(Rows(functions).indexOf("sin()")));
    commandLine.setText("2+");
    QTest::mouseClick(&Control<QPushButton>("functionAddButton"), Qt::LeftButton);
    EXPECT_EQ(commandLine.text(), "2+sin()");
    // Two characters plus the five of sin() put the caret at 7, behind the closing bracket and not
    // between the brackets.
    EXPECT_EQ(commandLine.cursorPosition(), 7);
    QTest::mouseClick(&Control<QPushButton>("functionCopyButton"), Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "sin()");

    ShowPage(2);
    Control<QListWidget>("constants").setCurrentRow(4);
    commandLine.setText("2*x");
    // Selects the x, which the number then replaces: 2 characters stay and 12 come in, so the
    // caret ends at 14.
    commandLine.setSelection(2, 1);
    QTest::mouseClick(&Control<QPushButton>("constantAddButton"), Qt::LeftButton);
    EXPECT_EQ(commandLine.text(), "2*2.99792458E8");
    EXPECT_EQ(commandLine.cursorPosition(), 14);
    EXPECT_FALSE(commandLine.hasSelectedText());
    QTest::mouseClick(&Control<QPushButton>("constantCopyButton"), Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "2.99792458E8");
}

TEST_F(CatalogWindowTest, TheAnswerEntryHandsOutTheAnswerByEveryWay) {
    Open();
    ShowPage(0);
    auto& functions = Control<QListWidget>("functions");
    // This row shows ans() but hands out ans, while sin() is handed out with its brackets.
    const int row = static_cast<int>(Rows(functions).indexOf("ans()"));
    ASSERT_GE(row, 0);
    functions.setCurrentRow(row);
    commandLine.setText("2*");
    QTest::mouseClick(&Control<QPushButton>("functionAddButton"), Qt::LeftButton);
    EXPECT_EQ(commandLine.text(), "2*ans");
    EXPECT_EQ(commandLine.cursorPosition(), 5);
    // visualItemRect answers in viewport coordinates, so the clicks go to the viewport and not to
    // the list itself.
    const QPoint center = functions.visualItemRect(functions.item(row)).center();
    // Click and double click together may add ans just once, so that 2*ans becomes 2*ansans.
    QTest::mouseClick(functions.viewport(), Qt::LeftButton, {}, center);
    QTest::mouseDClick(functions.viewport(), Qt::LeftButton, {}, center);
    EXPECT_EQ(commandLine.text(), "2*ansans");
    QTest::mouseClick(&Control<QPushButton>("functionCopyButton"), Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "ans");
    EXPECT_EQ(functions.item(row)->text(), "ans()");
}

// What a row hands out and converts with comes from the catalog, not from the words the row shows:
// shown otherwise (translated, say), it does the same.
TEST_F(CatalogWindowTest, RowsActOnTheirEntryWhateverTheyShow) {
    Open();
    struct Case {
        int page;
        const char* list;
        const char* addButton;
        const char* added;
    };
    for (const Case& test : {Case{0, "functions", "functionAddButton", "!"},
                             Case{1, "factors", "conversionAddButton", "100"},
                             Case{2, "constants", "constantAddButton", "3.1415926535898"}}) {
        SCOPED_TRACE(test.list);
        ShowPage(test.page);
        auto& list = Control<QListWidget>(test.list);
        // Only the label changes. If Add read the row's text, the command line would receive the
        // question mark.
        list.item(0)->setText("?");
        list.setCurrentRow(0);
        commandLine.clear();
        QTest::mouseClick(&Control<QPushButton>(test.addButton), Qt::LeftButton);
        EXPECT_EQ(commandLine.text(), test.added);
    }
    EXPECT_EQ(Control<QLabel>("description").text(), "Archimedes' Constant.");

    ShowPage(1);
    auto& upper = Control<QLineEdit>("upperField");
    upper.setFocus();
    // 2 m times 100 is 200 cm. Factor and units have to come from the entry, since the relabelled
    // row no longer names them.
    QTest::keyClick(&upper, Qt::Key_2);
    EXPECT_EQ(Control<QLineEdit>("lowerField").text(), "200");
    EXPECT_EQ(Control<QLabel>("upperUnit").text(), "[m]");
}

TEST_F(CatalogWindowTest, ConstantsAreShownAndHandedOutWithTheLocalesSeparator) {
    Open(',');
    ShowPage(2);
    EXPECT_EQ(Control<QListWidget>("constants").item(0)->text(), "pi = 3,1415926535898 [1]");
    commandLine.clear();
    QTest::mouseClick(&Control<QPushButton>("constantAddButton"), Qt::LeftButton);
    EXPECT_EQ(commandLine.text(), "3,1415926535898");
    // This value has an exponent: only the decimal separator changes, and E-24 stays as it is.
    Control<QListWidget>("constants").setCurrentRow(17);
    QTest::mouseClick(&Control<QPushButton>("constantCopyButton"), Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "9,2740100783E-24");
}

TEST_F(CatalogWindowTest, WithoutARowAddRemovesTheSelectionAndCopyKeepsTheClipboard) {
    Open();
    ShowPage(0);
    auto& search = Control<QLineEdit>("search");
    search.setFocus();
    // No function begins with x, so the list is empty and no row can be selected.
    QTest::keyClicks(&search, "x");
    ASSERT_EQ(Control<QListWidget>("functions").count(), 0);
    QTest::mouseClick(&Control<QPushButton>("functionCopyButton"), Qt::LeftButton);
    EXPECT_EQ(Clipboard(), "before");
    commandLine.setText("1+2");
    // Selects the plus sign. Add still emits AddRequested, with an empty text, and inserting that
    // deletes the selection: 1+2 becomes 12 with the caret at 1. Without the signal the line would
    // stay 1+2.
    commandLine.setSelection(1, 1);
    QTest::mouseClick(&Control<QPushButton>("functionAddButton"), Qt::LeftButton);
    EXPECT_EQ(commandLine.text(), "12");
    EXPECT_EQ(commandLine.cursorPosition(), 1);
}

TEST_F(CatalogWindowTest, WindowsAreIndependentAndFreedWhenTheyClose) {
    Open();
    // Open points window at the newest window, so the first one is kept in a pointer of its own. A
    // QPointer turns null when its window is destroyed.
    QPointer<CatalogWindow> first = window;
    Open();
    QPointer<CatalogWindow> second = window;
    second->findChild<QListWidget*>("factors")->setCurrentRow(5);

    QTest::mouseClick(first->findChild<QPushButton*>("conversionCloseButton"), Qt::LeftButton);
    // A window with WA_DeleteOnClose is destroyed by a deferred delete, which normally waits for
    // an event loop. The test body runs none, so it delivers that event itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(SelectedRow(*second->findChild<QListWidget*>("factors")), 5);

    second->close();  // the title bar's close button
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

TEST_F(CatalogWindowTest, EscClosesTheWindowThatHasTheFocus) {
    Open();
    QPointer<CatalogWindow> first = window;
    Open();
    QPointer<CatalogWindow> second = window;
    for (const char* focused : {"factors", "upperField", "conversionCategory"}) {
        SCOPED_TRACE(focused);
        ASSERT_FALSE(second.isNull());
        QWidget& control = *second->findChild<QWidget*>(focused);
        control.setFocus();
        QTest::keyClick(&control, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(second.isNull());
        // Esc has destroyed the second window, so the next round needs a new one. The one opened
        // last is left to TearDown.
        second = &Open();
    }
    EXPECT_FALSE(first.isNull());
    // TearDown deletes only what window points to, the newest window, so the first one is freed
    // here.
    delete first;
}

TEST_F(CatalogWindowTest, ShortcutsActOnlyWhileTheirItemWouldBeEnabled) {
    Open();
    ShowPage(0);
    auto& search = Control<QLineEdit>("search");
    search.setFocus();
    QTest::keyClicks(&search, "si");
    Press(search, Qt::CTRL | Qt::Key_Insert);  // Delete, with nothing selected
    EXPECT_EQ(search.text(), "si");
    Press(search, Qt::CTRL | Qt::Key_A);
    // A Qt line edit copies on Ctrl+Insert by itself; here the key is Delete, so the text goes and
    // the clipboard stays.
    Press(search, Qt::CTRL | Qt::Key_Insert);
    EXPECT_EQ(search.text(), "");
    EXPECT_EQ(Clipboard(), "before");

    auto& functions = Control<QListWidget>("functions");
    functions.setFocus();
    // This drops the selection but leaves the current item, which a Qt list view would copy on
    // Ctrl+C by itself. Copy here needs a selected row.
    functions.clearSelection();
    ASSERT_EQ(SelectedRow(functions), -1);
    Press(functions, Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(Clipboard(), "before");
    QTest::keyClick(&functions, Qt::Key_Down);
    Press(functions, Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(Clipboard(), functions.currentItem()->text());

    ShowPage(2);
    auto& category = Control<QComboBox>("constantCategory");
    category.setFocus();
    Press(category, Qt::CTRL | Qt::Key_C);  // the page control's menu, without the list's focus
    EXPECT_EQ(Clipboard(), functions.currentItem()->text());
    auto& constants = Control<QListWidget>("constants");
    constants.setFocus();
    commandLine.clear();
    // Ctrl+A in the list is Add and not a select all.
    Press(constants, Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(commandLine.text(), "3.1415926535898");
}

TEST_F(CatalogWindowTest, ARightClickOpensTheNearestMenuWithItsItemsSet) {
    Open();
    ShowPage(2);
    auto& constants = Control<QListWidget>("constants");
    constants.setFocus();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    // The event goes to the viewport, as a real right click does, and passes up through the list
    // to the page control. The menu must open without blocking: with exec, sendEvent would not
    // return before the menu closes.
    QApplication::sendEvent(constants.viewport(), &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), &Control<QTabWidget>("pages"));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "Add");
    EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    menu->close();

    ShowPage(0);
    auto& search = Control<QLineEdit>("search");
    search.setFocus();
    QTest::keyClicks(&search, "s");
    QApplication::sendEvent(&search, &click);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), &search);
    // The field holds text but no selection, so the items that need a selection are disabled.
    QStringList enabled;
    for (const QAction* item : menu->actions()) {
        if (item->isEnabled())
            enabled.append(item->text());
    }
    EXPECT_EQ(enabled, QStringList({"Select all"}));
    menu->close();
}

TEST_F(CatalogWindowTest, ShiftF10AndTheMenuKeyOpenTheFocusedListsMenu) {
    Open();
    struct Case {
        int page;
        const char* list;
        QKeyCombination key;
        const char* menuParent;
    };
    // The first two lists have a menu of their own, while the constants list gets that of the page
    // control.
    for (const Case& test : {Case{0, "functions", Qt::SHIFT | Qt::Key_F10, "functions"},
                             Case{1, "factors", QKeyCombination(Qt::Key_Menu), "factors"},
                             Case{2, "constants", Qt::SHIFT | Qt::Key_F10, "pages"}}) {
        SCOPED_TRACE(test.list);
        ShowPage(test.page);
        auto& list = Control<QListWidget>(test.list);
        list.setFocus();
        Press(list, test.key);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->parentWidget()->objectName(), test.menuParent);
        EXPECT_TRUE(menu->actions()[0]->isEnabled());  // a row is selected and has the focus
        menu->close();
    }
}

}  // namespace
}  // namespace numora
