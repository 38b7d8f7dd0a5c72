// The history list: its two line styles, the tooltip of a cut line, walking through it, and taking
// lines back out of it.
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <functional>

#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

class HistoryListTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetHistoryLines({"1+1", "   2", "2+3", "   5"});
    }

    int LineHeight(int row) const {
        return List().visualRect(List().model()->index(row, 0)).height();
    }
};

TEST_F(HistoryListTest, ExpressionLinesAreRegularAndResultLinesBoldAtTheirSizes) {
    const QFont expression = HistoryLineFont(2);
    const QFont result = HistoryLineFont(3);
    EXPECT_FALSE(expression.bold());
    EXPECT_EQ(expression.pointSize(), 8);
    EXPECT_TRUE(result.bold());
    EXPECT_EQ(result.pointSize(), 9);
    EXPECT_EQ(LineHeight(0), 14);
    EXPECT_EQ(LineHeight(3), 14);

    CalculatorSettings settings;
    settings.historyFontSize = 10;
    settings.resultFontSize = 11;
    session->UseSettings(settings);
    EXPECT_EQ(HistoryLineFont(0).pointSize(), 10);
    EXPECT_EQ(HistoryLineFont(1).pointSize(), 11);
    EXPECT_EQ(LineHeight(0), 16);
    EXPECT_EQ(LineHeight(3), 16);
}

// A history read up to an error, or written by another program, need not alternate: each line is
// drawn and taken back as what it holds, before and after a new pair.
TEST_F(HistoryListTest, ALineIsDrawnAndTakenBackAsWhatItHoldsWhereTheLinesDoNotAlternate) {
    SetHistoryLines({"   7", "1+1", "   2", "2+3"});
    QTest::keyClicks(&Line(), "4*4");
    QTest::keyClick(&Line(), Qt::Key_Return);
    for (const int row : {0, 2, 5})
        EXPECT_TRUE(HistoryLineFont(row).bold()) << row;
    for (const int row : {1, 3, 4})
        EXPECT_FALSE(HistoryLineFont(row).bold()) << row;

    SelectRow(0);
    SetLine("", 0);
    Press("addButton");
    EXPECT_EQ(Line().text(), "7");
}

TEST_F(HistoryListTest, UpFromTheCommandLineWalksBackAndWrapsToTheLastLine) {
    QTest::keyClick(&Line(), Qt::Key_Up);
    EXPECT_EQ(SelectedRow(), 3);
    EXPECT_EQ(Focused(), &List());
    Press("previousLineButton");
    EXPECT_EQ(SelectedRow(), 2);
    SelectRow(0);
    Press("previousLineButton");
    EXPECT_EQ(SelectedRow(), 3);
}

TEST_F(HistoryListTest, DownOntoTheLastLineReturnsToTheCommandLine) {
    QTest::keyClick(&Line(), Qt::Key_Down);
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(Focused(), &List());
    SelectRow(2);
    Press("nextLineButton");
    EXPECT_EQ(SelectedRow(), 3);
    EXPECT_EQ(Focused(), &Line());

    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(Focused(), &Line());
}

TEST_F(HistoryListTest, InAnEmptyListUpFocusesTheListAndDownComesStraightBack) {
    SetHistoryLines({});
    Press("previousLineButton");
    EXPECT_EQ(Focused(), &List());
    EXPECT_EQ(SelectedRow(), -1);
    Press("nextLineButton");
    EXPECT_EQ(Focused(), &Line());
}

TEST_F(HistoryListTest, AddAndDoubleClickInsertTheTrimmedLineAtTheCaret) {
    SelectRow(3);
    SetLine("12", 1);
    Press("addButton");
    EXPECT_EQ(Line().text(), "152");
    EXPECT_EQ(Line().cursorPosition(), 2);

    const QPoint line = List().visualRect(List().model()->index(2, 0)).center();
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, line);
    QTest::mouseRelease(List().viewport(), Qt::LeftButton, {}, line);
    EXPECT_EQ(Line().text(), "152+32");
    EXPECT_EQ(Focused(), &Line());

    List().clearSelection();
    SetLine("12", 0, 1);
    Press("addButton");
    EXPECT_EQ(Line().text(), "2");
}

// After Enter the whole command line is selected; it stays selected while the list has the
// focus, so every way of taking the result back replaces it.
TEST_F(HistoryListTest, TakingALineBackReplacesTheSelectionTheCommandLineHadBeforeTheList) {
    const auto doubleClick = [this] {
        const QPoint line = List().visualRect(List().model()->index(5, 0)).center();
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, line);
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, line);
    };
    const auto upThenAdd = [this] {
        QTest::keyClick(&Line(), Qt::Key_Up);
        Press("addButton");
    };
    const auto menuAdd = [this] {
        QTest::keyClick(&Line(), Qt::Key_Up);
        emit HistoryMenu()->aboutToShow();
        Item("historyAdd").trigger();
    };
    const auto ctrlA = [this] {
        QTest::keyClick(&Line(), Qt::Key_Up);
        QTest::keyClick(&List(), Qt::Key_A, Qt::ControlModifier);
    };
    for (const auto& takeBack :
         {std::function<void()>(doubleClick), std::function<void()>(upThenAdd),
          std::function<void()>(menuAdd), std::function<void()>(ctrlA)}) {
        SetHistoryLines({"1+1", "   2", "2+3", "   5"});
        SetLine("", 0);
        QTest::keyClicks(&Line(), "2+3");
        QTest::keyClick(&Line(), Qt::Key_Return);
        ASSERT_EQ(Line().selectedText(), "2+3");
        takeBack();
        EXPECT_EQ(Line().text(), "5");
        EXPECT_EQ(Line().cursorPosition(), 1);
        EXPECT_EQ(Focused(), &Line());
    }

    // A selection made from right to left keeps its caret at the left end.
    SetLine("", 0);
    QTest::keyClicks(&Line(), "1234");
    QTest::keyClick(&Line(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&Line(), Qt::Key_Left, Qt::ShiftModifier);
    List().setFocus();
    EXPECT_EQ(Line().selectedText(), "34");
    EXPECT_EQ(Line().cursorPosition(), 2);
}

TEST_F(HistoryListTest, EnterInTheListInsertsAtTheRememberedCaret) {
    QTest::keyClicks(&Line(), "1234");
    QTest::keyClick(&Line(), Qt::Key_Left);
    QTest::keyClick(&Line(), Qt::Key_Left);
    QTest::keyClick(&Line(), Qt::Key_Up);  // remembers the caret at 2 and selects the last line
    Line().setCursorPosition(0);
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(Line().text(), "12534");
    EXPECT_EQ(Line().cursorPosition(), 3);
    EXPECT_EQ(window->CommandLine().SavedCaret(), 2);
    EXPECT_EQ(Focused(), &Line());
}

// Enter leaves the whole line selected; Up and Enter in the list then put the result in its
// place, as a typed character or a pad button would.
TEST_F(HistoryListTest, EnterInTheListReplacesTheLineEnterLeftSelected) {
    QTest::keyClicks(&Line(), "2+2");
    QTest::keyClick(&Line(), Qt::Key_Return);
    QTest::keyClick(&Line(), Qt::Key_Up);
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(Line().text(), "4");
    EXPECT_EQ(Line().cursorPosition(), 1);
    EXPECT_EQ(Focused(), &Line());
}

// With no line chosen, Enter in the list takes nothing, and the line Enter left selected stays.
TEST_F(HistoryListTest, EnterInTheListWithNoLineChosenKeepsTheLine) {
    QTest::keyClicks(&Line(), "2+2");
    QTest::keyClick(&Line(), Qt::Key_Return);
    List().setFocus();
    ASSERT_EQ(SelectedRow(), -1);
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(Line().text(), "2+2");
    EXPECT_EQ(Line().cursorPosition(), window->CommandLine().SavedCaret());
    EXPECT_EQ(Focused(), &Line());
}

// The pad leaves the caret inside the parentheses, and that is where the line goes in.
TEST_F(HistoryListTest, EnterInTheListInsertsWhereThePadLeftTheCaret) {
    QTest::keyClicks(&Line(), "(5)");
    QTest::keyClick(&Line(), Qt::Key_Left);
    Press("sevenButton");
    QTest::keyClick(&Line(), Qt::Key_Up);
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(Line().text(), "(575)");
    EXPECT_EQ(Line().cursorPosition(), 4);
}

// As a shell's history: after each new result, Up starts from it.
TEST_F(HistoryListTest, AfterANewResultUpStartsFromTheNewestLine) {
    QTest::keyClicks(&Line(), "1+1");
    QTest::keyClick(&Line(), Qt::Key_Return);
    QTest::keyClick(&Line(), Qt::Key_Up);
    QTest::keyClick(&List(), Qt::Key_Up);
    QTest::keyClick(&List(), Qt::Key_Down);
    ASSERT_EQ(Focused(), &List());
    Line().setFocus();
    QTest::keyClicks(&Line(), "5*5");
    QTest::keyClick(&Line(), Qt::Key_Return);
    QTest::keyClick(&Line(), Qt::Key_Up);
    EXPECT_EQ(SelectedRow(), 7);
    EXPECT_EQ(List().model()->index(7, 0).data().toString(), "   25");
}

// A character typed in the list goes to the command line in place of its selection, and the focus
// with it; the keys that move keep their meaning in the list.
TEST_F(HistoryListTest, TypingInTheListTypesIntoTheCommandLine) {
    QTest::keyClicks(&Line(), "3*3");
    QTest::keyClick(&Line(), Qt::Key_Return);
    QTest::keyClick(&Line(), Qt::Key_Up);
    QTest::keyClick(&List(), Qt::Key_Up);
    EXPECT_EQ(SelectedRow(), 4);
    QTest::keyClick(&List(), Qt::Key_End);
    EXPECT_EQ(SelectedRow(), 5);
    EXPECT_EQ(Line().text(), "3*3");
    QTest::keyClick(&List(), Qt::Key_7);
    EXPECT_EQ(Line().text(), "7");
    EXPECT_EQ(Focused(), &Line());
    QTest::keyClick(&Line(), Qt::Key_Plus);
    EXPECT_EQ(Line().text(), "7+");

    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "9");
    EXPECT_EQ(Focused(), &List());
}

TEST_F(HistoryListTest, CopyPutsTheTrimmedLineOnTheClipboardAndAddInsertsIt) {
    SelectRow(3);
    emit HistoryMenu()->aboutToShow();
    Item("historyCopy").trigger();
    EXPECT_EQ(Clipboard(), "5");

    SelectRow(0);
    SetLine("x", 1);
    Item("historyAdd").trigger();
    EXPECT_EQ(Clipboard(), "1+1");
    EXPECT_EQ(Line().text(), "x1+1");
    EXPECT_EQ(Line().cursorPosition(), 4);
}

// The menu opened with a line selected, then Clear all emptied the list: both items stay enabled.
TEST_F(HistoryListTest, WithNoLineSelectedCopyKeepsTheClipboardAndAddInsertsNothing) {
    SelectRow(1);
    emit HistoryMenu()->aboutToShow();
    Press("clearAllButton");
    emit HistoryMenu()->aboutToShow();
    ASSERT_TRUE(Item("historyCopy").isEnabled());
    ASSERT_TRUE(Item("historyAdd").isEnabled());

    SetClipboard("kept");
    SetLine("12", 0, 1);
    Item("historyCopy").trigger();
    Item("historyAdd").trigger();
    EXPECT_EQ(Clipboard(), "kept");
    EXPECT_EQ(Line().text(), "2");
}

TEST_F(HistoryListTest, MenuItemsStartDisabledAndFollowTheSelection) {
    EXPECT_FALSE(Item("historyCopy").isEnabled());
    EXPECT_FALSE(Item("historyAdd").isEnabled());
    emit HistoryMenu()->aboutToShow();
    EXPECT_FALSE(Item("historyCopy").isEnabled());

    SelectRow(1);
    emit HistoryMenu()->aboutToShow();
    EXPECT_TRUE(Item("historyCopy").isEnabled());
    EXPECT_TRUE(Item("historyAdd").isEnabled());
}

// The shortcuts act by the state at the moment of the key, although the menu never opened.
TEST_F(HistoryListTest, ShortcutsActByTheStateAtTheKey) {
    SetClipboard("kept");
    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "kept");

    SelectRow(3);
    QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "5");

    SelectRow(2);
    SetLine("", 0);
    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "2+3");
    EXPECT_EQ(Clipboard(), "2+3");
}

TEST_F(HistoryListTest, ALineCutAtTheListsEdgeShowsWholeInItsTooltip) {
    const QString longLine = QString("123456789+").repeated(12) + "1";
    SetHistoryLines({longLine, "   1234567891234567891", "2+3", "   5"});
    const auto tipAt = [this](int row) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = List().visualRect(List().model()->index(row, 0)).center();
        QHelpEvent help(QEvent::ToolTip, at, List().viewport()->mapToGlobal(at));
        QApplication::sendEvent(List().viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(0).toStdString(), longLine.toStdString());
    EXPECT_EQ(tipAt(1).toStdString(), "");
    EXPECT_EQ(tipAt(2).toStdString(), "");

    // A line of a megabyte, which only a history written elsewhere holds, shows as far as the
    // longest line the command line can hold.
    const QString huge = QString("2*").repeated(500000) + "2";
    SetHistoryLines({huge, "   1"});
    EXPECT_EQ(tipAt(0), huge.left(32767) + QChar(0x2026));
}

TEST_F(HistoryListTest, AHundredThousandLinesLoadAndScrollToTheEnd) {
    QStringList lines;
    lines.reserve(100000);
    for (int i = 0; i < 50000; ++i)
        lines << QString::number(i) << "   " + QString::number(i);
    SetHistoryLines(lines);
    SetLine("1", 1);
    const QRect last = List().visualRect(List().model()->index(99999, 0));
    EXPECT_TRUE(List().viewport()->rect().contains(last));
    QTest::keyClick(&Line(), Qt::Key_Up);
    EXPECT_EQ(SelectedRow(), 99999);
}

}  // namespace
}  // namespace numora
