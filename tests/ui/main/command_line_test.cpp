// Editing the command line with the pad, its menu, its shortcuts and the clipboard.
#include <QMenu>
#include <QMimeData>
#include <functional>

#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

using CommandLineTest = WindowTest;

// Each insertion into "12" with the caret between the digits: the text and the caret it leaves.
// The buttons' names end in "Button", the others are items of the command line's menu.
TEST_F(CommandLineTest, EveryInsertingButtonAndItemPutsItsTokenAtTheCaret) {
    // The caret column counts characters from the start of the line. Each insertion starts at 1,
    // so a token of n characters leaves the caret at 1 + n, and a function leaves it between its
    // parentheses: "sqrt()" gives "1sqrt(" before the caret, which is 6. That holds for "rand()"
    // too.
    const struct {
        const char* control;
        const char* text;
        int caret;
    } cases[] = {
        {"zeroButton", "102", 2},
        {"oneButton", "112", 2},
        {"twoButton", "122", 2},
        {"threeButton", "132", 2},
        {"fourButton", "142", 2},
        {"fiveButton", "152", 2},
        {"sixButton", "162", 2},
        {"sevenButton", "172", 2},
        {"eightButton", "182", 2},
        {"nineButton", "192", 2},
        {"decimalPointButton", "1.2", 2},
        {"exponentButton", "1E2", 2},
        {"plusButton", "1+2", 2},
        {"minusButton", "1-2", 2},
        {"multiplyButton", "1*2", 2},
        {"divideButton", "1/2", 2},
        {"powerButton", "1^2", 2},
        {"openParenthesisButton", "1(2", 2},
        {"closeParenthesisButton", "1)2", 2},
        {"factorialButton", "1!2", 2},
        {"squareButton", "1\u00B22", 2},
        {"piButton", "1pi2", 3},
        {"answerButton", "1ans2", 4},
        {"sqrtButton", "1sqrt()2", 6},
        {"sinButton", "1sin()2", 5},
        {"cosButton", "1cos()2", 5},
        {"tanButton", "1tan()2", 5},
        {"lnButton", "1ln()2", 4},
        {"logButton", "1log()2", 5},
        {"absItem", "1abs()2", 5},
        {"sqrtItem", "1sqrt()2", 6},
        {"squareItem", "1\u00B22", 2},
        {"sinItem", "1sin()2", 5},
        {"cosItem", "1cos()2", 5},
        {"tanItem", "1tan()2", 5},
        {"cscItem", "1csc()2", 5},
        {"secItem", "1sec()2", 5},
        {"cotItem", "1cot()2", 5},
        {"asinItem", "1asin()2", 6},
        {"acosItem", "1acos()2", 6},
        {"atanItem", "1atan()2", 6},
        {"acscItem", "1acsc()2", 6},
        {"asecItem", "1asec()2", 6},
        {"acotItem", "1acot()2", 6},
        {"lnItem", "1ln()2", 4},
        {"logItem", "1log()2", 5},
        {"expItem", "1exp()2", 5},
        {"sinhItem", "1sinh()2", 6},
        {"coshItem", "1cosh()2", 6},
        {"tanhItem", "1tanh()2", 6},
        {"cschItem", "1csch()2", 6},
        {"sechItem", "1sech()2", 6},
        {"cothItem", "1coth()2", 6},
        {"asinhItem", "1asinh()2", 7},
        {"acoshItem", "1acosh()2", 7},
        {"atanhItem", "1atanh()2", 7},
        {"acschItem", "1acsch()2", 7},
        {"asechItem", "1asech()2", 7},
        {"acothItem", "1acoth()2", 7},
        {"factorialItem", "1!2", 2},
        {"permutationsItem", "1p2", 2},
        {"combinationsItem", "1c2", 2},
        {"randomItem", "1rand()2", 6},
    };
    // The trace names the control, as one failing row would otherwise look like the next. SetLine
    // puts "12" back with the caret at 1, so that no row builds on the text left by the row
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        SetLine("12", 1);
        // The ending of the name picks the way in: buttons are pressed, while menu items are
        // triggered directly, with no menu opened.
        if (QString(c.control).endsWith("Button")) {
            Press(c.control);
        } else {
            Item(c.control).trigger();
        }
        // The superscript two takes two bytes in UTF-8 but is one QChar, so the text is decoded
        // before the comparison and the square rows expect caret 2, not 3.
        EXPECT_EQ(Line().text(), QString::fromUtf8(c.text));
        EXPECT_EQ(Line().cursorPosition(), c.caret);
        // A selection left behind would be replaced by the next key.
        EXPECT_FALSE(Line().hasSelectedText());
    }
}

TEST_F(CommandLineTest, InsertionsFollowTheCaretAndReplaceTheSelection) {
    // At the end of the text the token is appended: the caret goes from 2 past the four characters
    // of "sin(" to 6.
    SetLine("12", 2);
    Press("sinButton");
    EXPECT_EQ(Line().text(), "12sin()");
    EXPECT_EQ(Line().cursorPosition(), 6);

    // The third argument of SetLine is the length of the selection that starts at the caret. Here
    // it covers the "+", which the "*" replaces, and the caret ends behind the new character.
    SetLine("2+3", 1, 1);
    Press("multiplyButton");
    EXPECT_EQ(Line().text(), "2*3");
    EXPECT_EQ(Line().cursorPosition(), 2);

    // An empty line takes a token as well, and the press leaves the focus in the line so that
    // typing can go on.
    SetLine("", 0);
    Press("squareButton");
    EXPECT_EQ(Line().text(), QString::fromUtf8("²"));
    EXPECT_EQ(Focused(), &Line());
}

TEST_F(CommandLineTest, BackLeftRightAndClearEditAtTheCaret) {
    // The caret and length describe the starting selection. With length 0 it is a plain caret,
    // otherwise the selection runs from caret to caret + length.
    struct Case {
        const char* button;
        const char* text;
        int caret;
        int length;
        const char* expectedText;
        int expectedCaret;
    };
    // With a selection, Back deletes just that (1 and 3 in "12345" leave "15"), Left goes to its
    // start and Right to its end, 1 + 3 = 4. Clear cuts from the caret or the selection's start to
    // the end of the line, so the "5" behind a selected "34" goes too. At the end of the text
    // there is nothing behind the caret, and Clear empties the whole line. Back and Left at 0 and
    // Right at the end change nothing.
    const Case cases[] = {
        {"backButton", "12345", 0, 0, "12345", 0},  {"backButton", "12345", 3, 0, "1245", 2},
        {"backButton", "12345", 1, 3, "15", 1},     {"leftButton", "12345", 0, 0, "12345", 0},
        {"leftButton", "12345", 3, 0, "12345", 2},  {"leftButton", "12345", 1, 3, "12345", 1},
        {"rightButton", "12345", 5, 0, "12345", 5}, {"rightButton", "12345", 1, 3, "12345", 4},
        {"clearButton", "12345", 2, 0, "12", 2},    {"clearButton", "12345", 2, 2, "12", 2},
        {"clearButton", "12", 2, 0, "", 0},
    };
    for (const Case& c : cases) {
        // The same button occurs in several rows, so the trace adds the text and the caret to tell
        // them apart.
        SCOPED_TRACE(std::string(c.button) + " on " + c.text + " at " + std::to_string(c.caret));
        SetLine(c.text, c.caret, c.length);
        Press(c.button);
        EXPECT_EQ(Line().text(), c.expectedText);
        EXPECT_EQ(Line().cursorPosition(), c.expectedCaret);
        EXPECT_FALSE(Line().hasSelectedText());
    }
}

TEST_F(CommandLineTest, ClearAllEmptiesTheLineAndTheHistory) {
    // Both parts start out filled, since an empty line or history would pass the checks without
    // the button doing anything.
    SetHistoryLines({"2+3", "   5"});
    SetLine("7", 1);
    Press("clearAllButton");
    EXPECT_EQ(Line().text(), "");
    EXPECT_TRUE(HistoryLines().isEmpty());
}

// Ctrl+Z right after Clear all brings back the line and the history, saved; Ctrl+Y clears them
// again.
TEST_F(CommandLineTest, UndoRightAfterClearAllBringsTheHistoryBack) {
    SetHistoryLines({"2+3", "   5"});
    SetLine("7", 1);
    Press("clearAllButton");
    ASSERT_TRUE(HistoryLines().isEmpty());
    // One undo has to restore both parts, the text "7" and the two history lines, and one redo has
    // to clear both again.
    QTest::keyClick(&Line(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "7");
    EXPECT_EQ(HistoryLines(), QStringList({"2+3", "   5"}));
    QTest::keyClick(&Line(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "");
    EXPECT_TRUE(HistoryLines().isEmpty());
    // This last undo leaves the history restored before the window is opened again. The lines
    // shown then have to come from what was saved, not from the state of the earlier window.
    QTest::keyClick(&Line(), Qt::Key_Z, Qt::ControlModifier);

    OpenWindow();
    EXPECT_EQ(HistoryLines(), QStringList({"2+3", "   5"}));
}

// The history's menu brings the lines back after other edits too, until the next evaluation.
TEST_F(CommandLineTest, UndoClearAllInTheHistorysMenuLastsUntilTheNextEvaluation) {
    SetHistoryLines({"2+3", "   5"});
    // The items take their enabled state when the menu is about to show. Emitting the signal does
    // that without a popup on the screen, and it has to be repeated before each look at the state.
    emit HistoryMenu()->aboutToShow();
    EXPECT_FALSE(Item("historyUndoClearAll").isEnabled());
    Press("clearAllButton");
    // This edit comes after Clear all, so it is now the latest step of the line's own undo. The
    // menu item must reach past it to the history and leave the "1" alone.
    Press("oneButton");
    emit HistoryMenu()->aboutToShow();
    ASSERT_TRUE(Item("historyUndoClearAll").isEnabled());
    Item("historyUndoClearAll").trigger();
    EXPECT_EQ(HistoryLines(), QStringList({"2+3", "   5"}));
    EXPECT_EQ(Line().text(), "1");

    // The second round ends with an evaluation, which drops the lines kept for the item. From
    // there neither the menu nor Ctrl+Z in the list may bring "2+3" back over the new pair.
    Press("clearAllButton");
    QTest::keyClicks(&Line(), "1+1");
    Press("enterButton");
    emit HistoryMenu()->aboutToShow();
    EXPECT_FALSE(Item("historyUndoClearAll").isEnabled());
    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(HistoryLines(), QStringList({"1+1", "   2"}));
    EXPECT_TRUE(Button("clearAllButton").toolTip().contains("Ctrl+Z"));
}

TEST_F(CommandLineTest, PasteButtonInsertsTheTrimmedClipboardText) {
    // The blanks are cut from the clipboard as well as from the inserted text: "  7 " goes into
    // the line as "7", and the clipboard then holds "7".
    SetClipboard("  7 ");
    SetLine("12", 1);
    Press("pasteButton");
    EXPECT_EQ(Line().text(), "172");
    EXPECT_EQ(Line().cursorPosition(), 2);
    EXPECT_EQ(Clipboard(), "7");
}

TEST_F(CommandLineTest, PasteButtonLeavesAClipboardWithoutTextAlone) {
    // The clipboard takes ownership of the QMimeData, so the test must not delete it.
    auto* picture = new QMimeData;
    picture->setData("image/png", "not really a picture");
    QApplication::clipboard()->setMimeData(picture);
    // The selected "1" is removed although there is no text to put in its place, which leaves "2".
    // The picture has to survive, so the trimmed text is not written back in this case.
    SetLine("12", 0, 1);
    Press("pasteButton");
    EXPECT_EQ(Line().text(), "2");
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("image/png"));
}

TEST_F(CommandLineTest, CopyButtonCopiesFromTheWidgetWithTheFocus) {
    // The selection starts at 1 and is 2 long, which makes it "23".
    SetLine("123", 1, 2);
    Press("copyButton");
    EXPECT_EQ(Clipboard(), "23");

    // With nothing selected, the button must leave the clipboard as it was instead of emptying it.
    SetLine("123", 1);
    SetClipboard("kept");
    Press("copyButton");
    EXPECT_EQ(Clipboard(), "kept");

    // With the focus in the list, the selected row is copied without its three leading blanks: "
    // 5" arrives as "5", ready to be pasted into an expression.
    SetHistoryLines({"2+3", "   5"});
    List().setFocus();
    SelectRow(1);
    Press("copyButton");
    EXPECT_EQ(Clipboard(), "5");
}

TEST_F(CommandLineTest, EditItemsStartAsTheWindowOpensAndFollowTheStateWhenTheMenuOpens) {
    // These are the states before the menu has first been shown. Select all and Delete start
    // enabled although the line is empty; the last part of the test shows them disabled for an
    // empty line once the signal has come.
    EXPECT_FALSE(Item("commandCopy").isEnabled());
    EXPECT_FALSE(Item("commandCut").isEnabled());
    EXPECT_FALSE(Item("commandPaste").isEnabled());
    EXPECT_TRUE(Item("commandSelectAll").isEnabled());
    EXPECT_TRUE(Item("commandDelete").isEnabled());

    SetClipboard("9");
    SetLine("123", 0, 2);
    // Text, selection and clipboard are all set before the signal, as the items read them at that
    // moment.
    emit CommandMenu()->aboutToShow();
    EXPECT_TRUE(Item("commandCopy").isEnabled());
    EXPECT_TRUE(Item("commandCut").isEnabled());
    EXPECT_TRUE(Item("commandPaste").isEnabled());
    EXPECT_TRUE(Item("commandSelectAll").isEnabled());
    EXPECT_TRUE(Item("commandDelete").isEnabled());

    QApplication::clipboard()->clear();
    SetLine("", 0);
    emit CommandMenu()->aboutToShow();
    EXPECT_FALSE(Item("commandCopy").isEnabled());
    EXPECT_FALSE(Item("commandPaste").isEnabled());
    EXPECT_FALSE(Item("commandSelectAll").isEnabled());
    EXPECT_FALSE(Item("commandDelete").isEnabled());
}

TEST_F(CommandLineTest, EditItemsWorkOnTheSelection) {
    // Triggering a disabled QAction does nothing, so the states are brought up to date after each
    // change of the selection or the clipboard.
    const auto openMenu = [this] { emit CommandMenu()->aboutToShow(); };
    SetLine("12345", 1, 2);
    openMenu();
    Item("commandCut").trigger();
    EXPECT_EQ(Line().text(), "145");
    EXPECT_EQ(Clipboard(), "23");

    // The menu's Paste keeps the blanks, unlike the Paste button: " 9 " in place of the selected
    // "4" turns "145" into "1 9 5".
    SetClipboard(" 9 ");
    SetLine("145", 1, 1);
    openMenu();
    Item("commandPaste").trigger();
    EXPECT_EQ(Line().text(), "1 9 5");

    Item("commandSelectAll").trigger();
    EXPECT_EQ(Line().selectedText(), "1 9 5");
    openMenu();
    Item("commandCopy").trigger();
    EXPECT_EQ(Clipboard(), "1 9 5");

    // Delete removes the selected "234" and leaves the caret where the selection began.
    SetLine("12345", 1, 3);
    openMenu();
    Item("commandDelete").trigger();
    EXPECT_EQ(Line().text(), "15");
    EXPECT_EQ(Line().cursorPosition(), 1);
}

// The shortcuts act by the state at the moment of the key, although the menu never opened.
TEST_F(CommandLineTest, ShortcutsActByTheStateAtTheKey) {
    // Copy is disabled as the window opens, so this key only works if the state is looked up again
    // when it arrives.
    SetLine("123", 0, 2);
    QTest::keyClick(&Line(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "12");

    SetClipboard("9");
    SetLine("123", 3);
    QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "1239");

    // Each key depends on the one before: Ctrl+A makes the selection that Ctrl+X needs, and the
    // cut text reaches the clipboard in place of the "9".
    QTest::keyClick(&Line(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Line().selectedText(), "1239");
    QTest::keyClick(&Line(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "");
    EXPECT_EQ(Clipboard(), "1239");
}

TEST_F(CommandLineTest, ShortcutsOfDisabledItemsAreUsedUp) {
    SetClipboard("kept");
    // Nothing is selected, so Copy, Cut and Delete have nothing to work on. A key passed on to the
    // field would still act there: QLineEdit deletes to the end of the word on Ctrl+Delete, which
    // would take the "23".
    SetLine("123", 1);
    QTest::keyClick(&Line(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&Line(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&Line(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "123");
    EXPECT_EQ(Line().cursorPosition(), 1);
    EXPECT_EQ(Clipboard(), "kept");

    // Paste is the item that depends on the clipboard, so it is tried with an empty one.
    QApplication::clipboard()->clear();
    QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "123");
}

TEST_F(CommandLineTest, ChangesAndArrowKeysRememberTheCaret) {
    // A change of the text saves the caret behind it, 3 here. An arrow key saves the caret as it
    // was before the move: the first Left saves 3 and goes to 2, the second saves 2 and goes to 1.
    // Home saves nothing, so 2 stays although the caret was at 1.
    QTest::keyClicks(&Line(), "123");
    EXPECT_EQ(window->CommandLine().SavedCaret(), 3);
    QTest::keyClick(&Line(), Qt::Key_Left);
    EXPECT_EQ(window->CommandLine().SavedCaret(), 3);
    EXPECT_EQ(Line().cursorPosition(), 2);
    QTest::keyClick(&Line(), Qt::Key_Left);
    EXPECT_EQ(window->CommandLine().SavedCaret(), 2);
    QTest::keyClick(&Line(), Qt::Key_Home);
    EXPECT_EQ(window->CommandLine().SavedCaret(), 2);
}

// A change of the text scrolls the history to its end, and moves neither the focus nor the active
// window: a text dropped from another window leaves that one active.
TEST_F(CommandLineTest, AChangeScrollsTheHistoryToItsEndAndLeavesTheFocusAlone) {
    // A hundred lines are more than the list can show at once. After scrolling to the top the last
    // row, 99, is out of view, so the change of the text has to bring it back.
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << QString::number(i);
    SetHistoryLines(lines);
    List().scrollToTop();
    List().setFocus();
    SetLine("1", 1);
    EXPECT_EQ(Focused(), &List());
    EXPECT_TRUE(
        List().viewport()->rect().contains(List().visualRect(List().model()->index(99, 0))));

    // Activation comes from the window system some time after the request, so the test waits for
    // it before the drop. Otherwise the last check could see a window that was not active yet.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    DropOnLine(QStringLiteral("2"));
    EXPECT_EQ(Line().text(), "12");
    EXPECT_TRUE(other.isActiveWindow());
}

// Each command that changes the line gives it the focus, from wherever the focus was.
TEST_F(CommandLineTest, EachCommandThatChangesTheLineGivesItTheFocus) {
    SetHistoryLines({"2+3", "   5"});
    SetClipboard("4");
    // Clear all comes last because it empties the history, while every round selects row 1 of it
    // first.
    const std::function<void()> commands[] = {
        [this] { Press("sevenButton"); },    [this] { Press("backButton"); },
        [this] { Press("clearButton"); },    [this] { Press("pasteButton"); },
        [this] { Press("addButton"); },      [this] { QTest::keyClick(&List(), Qt::Key_Return); },
        [this] { Press("clearAllButton"); },
    };
    int command = 0;
    for (const auto& run : commands) {
        // The focus goes to the list last in the preparation, so that it is away from the line
        // when the command runs.
        SetLine("12", 1);
        SelectRow(1);
        List().setFocus();
        run();
        EXPECT_EQ(Focused(), &Line()) << "command " << command++;
    }
}

// A text copied from several lines of an editor: the field's own ways paste it as it stands but for
// the line breaks and tabs; the Paste button trims its ends first. X11's middle button is tried on
// a real X server (tests/desktop).
TEST_F(CommandLineTest, PastedLineBreaksAndTabsArriveAsBlanks) {
    // Each line break or tab becomes one blank and none are merged: the break after "12+3" gives
    // one, and the tab, blank and break at the end give three.
    const QString copied = QStringLiteral("  12+3\n*2\t \n");
    const struct {
        const char* how;
        std::function<void()> paste;
        const char* line;
    } ways[] = {
        {"Ctrl+V", [this] { QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier); },
         "  12+3 *2   "},
        {"Shift+Insert", [this] { QTest::keyClick(&Line(), Qt::Key_Insert, Qt::ShiftModifier); },
         "  12+3 *2   "},
        {"the menu's Paste", [this] { Item("commandPaste").trigger(); }, "  12+3 *2   "},
        {"the Paste button", [this] { Press("pasteButton"); }, "12+3 *2"},
        {"a drop", [&] { DropOnLine(copied); }, "  12+3 *2   "},
    };
    for (const auto& way : ways) {
        // The clipboard is filled before the signal, since the menu's Paste would otherwise stay
        // disabled and its trigger would do nothing. The drop brings its own text and does not
        // need the clipboard.
        SetClipboard(copied);
        SetLine("", 0);
        emit CommandMenu()->aboutToShow();
        way.paste();
        EXPECT_EQ(Line().text(), way.line) << way.how;
        // The blanks must not disturb the evaluation either: 12+3*2 is 18 whichever way the text
        // came in.
        Press("enterButton");
        EXPECT_EQ(HistoryLines().last(), "   18") << way.how;
    }
    EXPECT_TRUE(messages.empty());
}

// Every edit is a step of undo, whoever made it: typing, the pad, Back, Clear and the field's
// own cut. Selecting the whole line, as Enter does, is none.
TEST_F(CommandLineTest, UndoAndRedoGoThroughEveryEditStepByStep) {
    // The two presses after the typing are separate steps, so two undos lead from "12+3" over
    // "12+" to "12".
    QTest::keyClicks(&Line(), "12");
    Press("plusButton");
    Press("threeButton");
    const auto undo = [this] { QTest::keyClick(&Line(), Qt::Key_Z, Qt::ControlModifier); };
    undo();
    EXPECT_EQ(Line().text(), "12+");
    undo();
    EXPECT_EQ(Line().text(), "12");
    EXPECT_EQ(Line().cursorPosition(), 2);
    // Ctrl+Y and Ctrl+Shift+Z both redo, and each takes one of the two steps forward again.
    QTest::keyClick(&Line(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "12+");
    QTest::keyClick(&Line(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Line().text(), "12+3");

    // Enter leaves the whole line selected, so Back deletes all of it at once, and a single undo
    // has to return all of it.
    Press("enterButton");
    ASSERT_EQ(Line().selectedText(), "12+3");
    Press("backButton");
    EXPECT_EQ(Line().text(), "");
    undo();
    EXPECT_EQ(Line().text(), "12+3");
    // Clear empties the line here only because Left has put the caret at 0, the start of the
    // selection; from there everything lies behind the caret.
    Press("leftButton");
    Press("clearButton");
    EXPECT_EQ(Line().text(), "");
    undo();
    EXPECT_EQ(Line().text(), "12+3");
    QTest::keyClick(&Line(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Line(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "");
    undo();
    EXPECT_EQ(Line().text(), "12+3");
    EXPECT_EQ(Focused(), &Line());
}

TEST_F(CommandLineTest, UndoAndRedoItemsFollowWhatThereIsToTakeBack) {
    // A window just opened has no edit to take back or to repeat.
    emit CommandMenu()->aboutToShow();
    EXPECT_FALSE(Item("commandUndo").isEnabled());
    EXPECT_FALSE(Item("commandRedo").isEnabled());

    Press("sinButton");
    emit CommandMenu()->aboutToShow();
    EXPECT_TRUE(Item("commandUndo").isEnabled());
    Item("commandUndo").trigger();
    EXPECT_EQ(Line().text(), "");
    // The signal is needed again after the undo: Redo was disabled when the menu last asked, and
    // triggering it in that state would do nothing.
    emit CommandMenu()->aboutToShow();
    EXPECT_FALSE(Item("commandUndo").isEnabled());
    ASSERT_TRUE(Item("commandRedo").isEnabled());
    Item("commandRedo").trigger();
    EXPECT_EQ(Line().text(), "sin()");
    // Redo restores the caret between the parentheses too, not just the text.
    EXPECT_EQ(Line().cursorPosition(), 4);
}

// The pad's caption "π", and "×", "÷" and "−" (U+2212) as other programs and web pages write them,
// arrive as the engine reads them, typed or pasted; the history keeps what was evaluated.
TEST_F(CommandLineTest, MathCharactersArriveAsTheEngineReadsThem) {
    const QString written = QString::fromUtf8("6÷2×π−1");
    const struct {
        const char* how;
        std::function<void()> bringIn;
    } ways[] = {
        {"typed",
         [&] {
             // As a keyboard layout or an input method types them: QTest knows no such keys.
             for (const QChar character : written) {
                 // The field inserts the text carried by the event, so an unknown key code will
                 // do. sendEvent delivers at once, which allows the event to live on the stack.
                 QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
                 QApplication::sendEvent(&Line(), &press);
             }
         }},
        {"Ctrl+V", [this] { QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier); }},
        {"the Paste button", [this] { Press("pasteButton"); }},
        {"a drop", [&] { DropOnLine(written); }},
    };
    for (const auto& way : ways) {
        SetClipboard(written);
        SetLine("", 0);
        way.bringIn();
        // The seven characters become eight, as "π" turns into the two letters "pi" and the others
        // are replaced one for one.
        EXPECT_EQ(Line().text(), "6/2*pi-1") << way.how;
        Press("enterButton");
        // Every round appends its own pair, so only the last two lines are compared. The value is
        // 3 times pi less 1.
        EXPECT_EQ(HistoryLines().mid(HistoryLines().size() - 2).join('|').toStdString(),
                  "6/2*pi-1|   8.4247779608")
            << way.how;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CommandLineTest, ExitClosesTheWindow) {
    // The window object outlives its closing, so its visibility can still be asked.
    Press("exitButton");
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace numora
