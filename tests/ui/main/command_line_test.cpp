// Editing the command line with the pad, its menu, its shortcuts and the clipboard.
#include <QMenu>
#include <QMimeData>

#include "tests/ui/main/window_fixture.h"
#include "ui/main/menu_items.h"
#include "ui/main/pad_buttons.h"

namespace numora {
namespace {

using CommandLineTest = WindowTest;

TEST_F(CommandLineTest, EveryInsertingButtonAndItemPutsItsTokenAtTheCaret) {
    const auto expectInsertion = [this](const QString& name, const QString& token, int advance,
                                        const std::function<void()>& press) {
        SCOPED_TRACE(name.toStdString());
        SetLine("ab", 1);
        press();
        EXPECT_EQ(Line().text(), "a" + token + "b");
        EXPECT_EQ(Line().cursorPosition(), 1 + advance);
        EXPECT_FALSE(Line().hasSelectedText());
    };
    for (const PadButton& spec : PadButtons()) {
        if (*spec.token == '\0')
            continue;
        expectInsertion(spec.name, QString::fromUtf8(spec.token), spec.advance,
                        [&] { Press(spec.name); });
    }
    for (const Submenu& submenu : CommandMenu()) {
        for (const MenuItem& item : submenu.items) {
            if (*item.token != '\0') {
                expectInsertion(item.name, QString::fromUtf8(item.token), item.advance,
                                [&] { Item(item.name).trigger(); });
            } else if (*item.button != '\0') {
                SetLine("ab", 1);
                Press(item.button);
                const QString byButton = Line().text();
                const int caretByButton = Line().cursorPosition();
                SetLine("ab", 1);
                Item(item.name).trigger();
                EXPECT_EQ(Line().text(), byButton) << item.name;
                EXPECT_EQ(Line().cursorPosition(), caretByButton) << item.name;
            }
        }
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
    EXPECT_EQ(window->SavedCaret, 3);
    QTest::keyClick(&Line(), Qt::Key_Left);
    EXPECT_EQ(window->SavedCaret, 3);
    EXPECT_EQ(Line().cursorPosition(), 2);
    QTest::keyClick(&Line(), Qt::Key_Left);
    EXPECT_EQ(window->SavedCaret, 2);
    QTest::keyClick(&Line(), Qt::Key_Home);
    EXPECT_EQ(window->SavedCaret, 2);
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
