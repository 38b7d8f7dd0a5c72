// Editing the command line with the pad, its menu, its shortcuts and the clipboard.
#include <QMenu>
#include <QMimeData>

#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

using CommandLineTest = WindowTest;

// Each insertion into "12" with the caret between the digits: the text and the caret it leaves.
// The buttons' names begin with "sb", the others are items of the command line's menu.
TEST_F(CommandLineTest, EveryInsertingButtonAndItemPutsItsTokenAtTheCaret) {
    const struct {
        const char* control;
        const char* text;
        int caret;
    } cases[] = {
        {"sbzero", "102", 2},       {"sbone", "112", 2},        {"sbtwo", "122", 2},
        {"sbtree", "132", 2},       {"sbfour", "142", 2},       {"sbfive", "152", 2},
        {"sbsix", "162", 2},        {"sbseven", "172", 2},      {"sbeight", "182", 2},
        {"sbnine", "192", 2},       {"sbdot", "1.2", 2},        {"sbee", "1E2", 2},
        {"sbsum", "1+2", 2},        {"sbres", "1-2", 2},        {"sbmul", "1*2", 2},
        {"sbdiv", "1/2", 2},        {"sbpower", "1^2", 2},      {"sbpleft", "1(2", 2},
        {"sbpright", "1)2", 2},     {"sbfactorial", "1!2", 2},  {"sbsqr", "1\u00B22", 2},
        {"sbpi", "1pi2", 3},        {"sbans", "1ans2", 4},      {"sbsqrt", "1sqrt()2", 6},
        {"sbsin", "1sin()2", 5},    {"sbcos", "1cos()2", 5},    {"sbtan", "1tan()2", 5},
        {"sbln", "1ln()2", 4},      {"sblog", "1log()2", 5},    {"abs1", "1abs()2", 5},
        {"sqrt1", "1sqrt()2", 6},   {"x2", "1\u00B22", 2},      {"sin1", "1sin()2", 5},
        {"cos1", "1cos()2", 5},     {"tan1", "1tan()2", 5},     {"csc1", "1csc()2", 5},
        {"sec1", "1sec()2", 5},     {"cot1", "1cot()2", 5},     {"asin1", "1asin()2", 6},
        {"acos1", "1acos()2", 6},   {"atan1", "1atan()2", 6},   {"acsc1", "1acsc()2", 6},
        {"asec1", "1asec()2", 6},   {"acot1", "1acot()2", 6},   {"ln1", "1ln()2", 4},
        {"log1", "1log()2", 5},     {"exp1", "1exp()2", 5},     {"sinh1", "1sinh()2", 6},
        {"cosh1", "1cosh()2", 6},   {"tanh1", "1tanh()2", 6},   {"csch1", "1csch()2", 6},
        {"sech1", "1sech()2", 6},   {"coth1", "1coth()2", 6},   {"asinh1", "1asinh()2", 7},
        {"acosh1", "1acosh()2", 7}, {"atanh1", "1atanh()2", 7}, {"acsch1", "1acsch()2", 7},
        {"asech1", "1asech()2", 7}, {"acoth1", "1acoth()2", 7}, {"nfact", "1!2", 2},
        {"nPr1", "1p2", 2},         {"nCr1", "1c2", 2},         {"randn1", "1rand()2", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        SetLine("12", 1);
        if (QString(c.control).startsWith("sb")) {
            Press(c.control);
        } else {
            Item(c.control).trigger();
        }
        EXPECT_EQ(Line().text(), QString::fromUtf8(c.text));
        EXPECT_EQ(Line().cursorPosition(), c.caret);
        EXPECT_FALSE(Line().hasSelectedText());
    }
}

TEST_F(CommandLineTest, InsertionsFollowTheCaretAndReplaceTheSelection) {
    SetLine("12", 2);
    Press("sbsin");
    EXPECT_EQ(Line().text(), "12sin()");
    EXPECT_EQ(Line().cursorPosition(), 6);

    SetLine("2+3", 1, 1);
    Press("sbmul");
    EXPECT_EQ(Line().text(), "2*3");
    EXPECT_EQ(Line().cursorPosition(), 2);

    SetLine("", 0);
    Press("sbsqr");
    EXPECT_EQ(Line().text(), QString::fromUtf8("²"));
    EXPECT_EQ(Focused(), &Line());
}

TEST_F(CommandLineTest, BackLeftRightAndClearEditAtTheCaret) {
    struct Case {
        const char* button;
        const char* text;
        int caret;
        int length;
        const char* expectedText;
        int expectedCaret;
    };
    const Case cases[] = {
        {"sbback", "12345", 0, 0, "12345", 0},  {"sbback", "12345", 3, 0, "1245", 2},
        {"sbback", "12345", 1, 3, "15", 1},     {"sbleft", "12345", 0, 0, "12345", 0},
        {"sbleft", "12345", 3, 0, "12345", 2},  {"sbleft", "12345", 1, 3, "12345", 1},
        {"sbright", "12345", 5, 0, "12345", 5}, {"sbright", "12345", 1, 3, "12345", 4},
        {"sbclear", "12345", 2, 0, "12", 2},    {"sbclear", "12345", 2, 2, "12", 2},
        {"sbclear", "12", 2, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on " + c.text + " at " + std::to_string(c.caret));
        SetLine(c.text, c.caret, c.length);
        Press(c.button);
        EXPECT_EQ(Line().text(), c.expectedText);
        EXPECT_EQ(Line().cursorPosition(), c.expectedCaret);
        EXPECT_FALSE(Line().hasSelectedText());
    }
}

TEST_F(CommandLineTest, ClearAllEmptiesTheLineAndTheHistory) {
    window->SetHistoryLines({"2+3", "   5"});
    SetLine("7", 1);
    Press("sbclearall");
    EXPECT_EQ(Line().text(), "");
    EXPECT_TRUE(window->HistoryLines().isEmpty());
}

TEST_F(CommandLineTest, PasteButtonInsertsTheTrimmedClipboardText) {
    SetClipboard("  7 ");
    SetLine("12", 1);
    Press("sbpaste");
    EXPECT_EQ(Line().text(), "172");
    EXPECT_EQ(Line().cursorPosition(), 2);
    EXPECT_EQ(Clipboard(), "7");
}

TEST_F(CommandLineTest, PasteButtonLeavesAClipboardWithoutTextAlone) {
    auto* picture = new QMimeData;
    picture->setData("image/png", "not really a picture");
    QApplication::clipboard()->setMimeData(picture);
    SetLine("12", 0, 1);
    Press("sbpaste");
    EXPECT_EQ(Line().text(), "2");
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("image/png"));
}

TEST_F(CommandLineTest, CopyButtonCopiesFromTheWidgetWithTheFocus) {
    SetLine("123", 1, 2);
    Press("SpeedButton1");
    EXPECT_EQ(Clipboard(), "23");

    SetLine("123", 1);
    SetClipboard("kept");
    Press("SpeedButton1");
    EXPECT_EQ(Clipboard(), "kept");

    window->SetHistoryLines({"2+3", "   5"});
    List().setFocus();
    SelectRow(1);
    Press("SpeedButton1");
    EXPECT_EQ(Clipboard(), "5");
}

TEST_F(CommandLineTest, EditItemsStartAsTheWindowOpensAndFollowTheStateWhenTheMenuOpens) {
    EXPECT_FALSE(Item("Copy1").isEnabled());
    EXPECT_FALSE(Item("Cut1").isEnabled());
    EXPECT_FALSE(Item("Paste1").isEnabled());
    EXPECT_TRUE(Item("Selectall1").isEnabled());
    EXPECT_TRUE(Item("Delete1").isEnabled());

    SetClipboard("9");
    SetLine("123", 0, 2);
    emit window->pmcommand->aboutToShow();
    EXPECT_TRUE(Item("Copy1").isEnabled());
    EXPECT_TRUE(Item("Cut1").isEnabled());
    EXPECT_TRUE(Item("Paste1").isEnabled());
    EXPECT_TRUE(Item("Selectall1").isEnabled());
    EXPECT_TRUE(Item("Delete1").isEnabled());

    QApplication::clipboard()->clear();
    SetLine("", 0);
    emit window->pmcommand->aboutToShow();
    EXPECT_FALSE(Item("Copy1").isEnabled());
    EXPECT_FALSE(Item("Paste1").isEnabled());
    EXPECT_FALSE(Item("Selectall1").isEnabled());
    EXPECT_FALSE(Item("Delete1").isEnabled());
}

TEST_F(CommandLineTest, EditItemsWorkOnTheSelection) {
    const auto openMenu = [this] { emit window->pmcommand->aboutToShow(); };
    SetLine("12345", 1, 2);
    openMenu();
    Item("Cut1").trigger();
    EXPECT_EQ(Line().text(), "145");
    EXPECT_EQ(Clipboard(), "23");

    SetClipboard(" 9 ");
    SetLine("145", 1, 1);
    openMenu();
    Item("Paste1").trigger();
    EXPECT_EQ(Line().text(), "1 9 5");

    Item("Selectall1").trigger();
    EXPECT_EQ(Line().selectedText(), "1 9 5");
    openMenu();
    Item("Copy1").trigger();
    EXPECT_EQ(Clipboard(), "1 9 5");

    SetLine("12345", 1, 3);
    openMenu();
    Item("Delete1").trigger();
    EXPECT_EQ(Line().text(), "15");
    EXPECT_EQ(Line().cursorPosition(), 1);
}

// The shortcuts act by the state at the moment of the key, although the menu never opened.
TEST_F(CommandLineTest, ShortcutsActByTheStateAtTheKey) {
    SetLine("123", 0, 2);
    QTest::keyClick(&Line(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "12");

    SetClipboard("9");
    SetLine("123", 3);
    QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "1239");

    QTest::keyClick(&Line(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Line().selectedText(), "1239");
    QTest::keyClick(&Line(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "");
    EXPECT_EQ(Clipboard(), "1239");
}

TEST_F(CommandLineTest, ShortcutsOfDisabledItemsAreUsedUp) {
    SetClipboard("kept");
    SetLine("123", 1);
    QTest::keyClick(&Line(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&Line(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&Line(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "123");
    EXPECT_EQ(Line().cursorPosition(), 1);
    EXPECT_EQ(Clipboard(), "kept");

    QApplication::clipboard()->clear();
    QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "123");
}

TEST_F(CommandLineTest, ChangesAndArrowKeysRememberTheCaret) {
    QTest::keyClicks(&Line(), "123");
    EXPECT_EQ(window->SavedCaret(), 3);
    QTest::keyClick(&Line(), Qt::Key_Left);
    EXPECT_EQ(window->SavedCaret(), 3);
    EXPECT_EQ(Line().cursorPosition(), 2);
    QTest::keyClick(&Line(), Qt::Key_Left);
    EXPECT_EQ(window->SavedCaret(), 2);
    QTest::keyClick(&Line(), Qt::Key_Home);
    EXPECT_EQ(window->SavedCaret(), 2);
}

TEST_F(CommandLineTest, ChangesScrollTheHistoryToItsEndAndFocusTheLine) {
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << QString::number(i);
    window->SetHistoryLines(lines);
    List().scrollToTop();
    List().setFocus();
    SetLine("1", 1);
    EXPECT_EQ(Focused(), &Line());
    EXPECT_TRUE(
        List().viewport()->rect().contains(List().visualRect(List().model()->index(99, 0))));
}

TEST_F(CommandLineTest, ExitClosesTheWindow) {
    Press("sbexit");
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace numora
