// The longest input: the command line holds at most 32,767 characters. A text that would make it
// longer is refused whole, however it comes in, and never cut; an expression of that length
// evaluates to an answer or an error.
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "tests/ui/main/window_fixture.h"
#include "ui/catalog/catalog_window.h"

namespace numora {
namespace {

constexpr int kLongest = 32767;

class LongInputTest : public WindowTest {
protected:
    // The message that follows the event which brought the text.
    std::vector<ShownMessage> MessagesAfterTheEvent() {
        QCoreApplication::processEvents();
        return messages;
    }
    static ShownMessage Refused(qsizetype length) {
        return {MessageKind::Information,
                QStringLiteral("The text was not put into the command line: the line would hold "
                               "%1 characters, and it holds at most 32767.")
                    .arg(length)};
    }
    void OpenMenu() const { emit CommandMenu()->aboutToShow(); }
};

// 1+1+…+1 of 100,001 characters, whose first 32,767 would sum to 16384 instead of 50001.
TEST_F(LongInputTest, ALongerTextIsRefusedWholeWhicheverWayItComesIn) {
    const QString sum = QStringLiteral("1+").repeated(50000) + "1";
    const struct {
        const char* how;
        std::function<void()> bring;
    } ways[] = {
        {"Ctrl+V", [this] { QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [this] { QTest::keyClick(&Line(), Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the menu's Paste", [this] { Item("commandPaste").trigger(); }},
        {"the Paste button", [this] { Press("pasteButton"); }},
        {"a drop", [&] { DropOnLine(sum); }},
        {"the history's Add",
         [this] {
             SelectRow(0);
             Press("addButton");
         }},
        {"Enter in the history",
         [this] {
             SelectRow(0);
             QTest::keyClick(&List(), Qt::Key_Return);
         }},
    };
    SetHistoryLines({sum, "   50001"});
    for (const auto& way : ways) {
        SetClipboard(sum);
        SetLine("2+", 2);
        OpenMenu();
        messages.clear();
        way.bring();
        EXPECT_EQ(Line().text(), "2+") << way.how;
        EXPECT_EQ(MessagesAfterTheEvent(), std::vector{Refused(sum.size() + 2)}) << way.how;
    }
}

// On a line that is full but for a few characters, a token or a catalog entry too long for the
// rest is refused as well, where the field would otherwise cut it.
TEST_F(LongInputTest, AnInsertionTooLongForTheRestOfTheLineIsRefused) {
    const QString nearlyFull(kLongest - 3, '1');
    const struct {
        const char* button;
        qsizetype length;
    } buttons[] = {
        {"sqrtButton", kLongest + 3}, {"answerButton", kLongest}, {"piButton", kLongest - 1}};
    for (const auto& button : buttons) {
        SetLine(nearlyFull, 0);
        messages.clear();
        Press(button.button);
        const bool fits = button.length <= kLongest;
        EXPECT_EQ(Line().text().size(), fits ? button.length : nearlyFull.size()) << button.button;
        EXPECT_EQ(MessagesAfterTheEvent().size(), fits ? 0u : 1u) << button.button;
    }

    SetLine(nearlyFull, 0);
    messages.clear();
    Press("catalogButton");
    auto* catalog = window->findChild<CatalogWindow*>();
    ASSERT_NE(catalog, nullptr);
    catalog->findChild<QTabWidget*>("pages")->setCurrentIndex(2);
    catalog->findChild<QListWidget*>("constants")->setCurrentRow(4);  // 2.99792458E8
    QTest::mouseClick(catalog->findChild<QPushButton*>("constantAddButton"), Qt::LeftButton);
    EXPECT_EQ(Line().text(), nearlyFull);
    EXPECT_EQ(MessagesAfterTheEvent(), std::vector{Refused(kLongest - 3 + 12)});
    catalog->close();
}

TEST_F(LongInputTest, ATextThatJustFitsIsTakenWholeAndTypingStopsThere) {
    const QString pasted(kLongest - 2, '1');
    SetClipboard(pasted);
    SetLine("2+", 2);
    OpenMenu();
    QTest::keyClick(&Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line().text(), "2+" + pasted);
    QTest::keyClicks(&Line(), "3");
    EXPECT_EQ(Line().text().size(), kLongest);
    EXPECT_TRUE(MessagesAfterTheEvent().empty());
}

// Groups and calls nested as deep as the line allows, and a run of groups side by side.
TEST_F(LongInputTest, AnExpressionOfTheLongestLineEvaluates) {
    const auto nested = [](const QString& open, const QString& inner) {
        const auto depth = static_cast<int>((kLongest - inner.size()) / (open.size() + 1));
        return open.repeated(depth) + inner + QString(depth, ')');
    };
    const QString expressions[] = {
        nested("(", "1"),
        nested("sqrt(", "2"),
        nested("sin(", "30"),
        nested("-(", "2"),
        QStringLiteral("(2*(3+cos(4)^2)/5)-").repeated(kLongest / 19) + "1",
    };
    for (const QString& expression : expressions) {
        ASSERT_LE(expression.size(), kLongest);
        const qsizetype linesBefore = HistoryLines().size();
        messages.clear();
        SetLine(expression, 0);
        Press("enterButton");
        const bool answered = HistoryLines().size() == linesBefore + 2;
        EXPECT_NE(answered, messages.size() == 1) << expression.left(40).toStdString();
    }
}

}  // namespace
}  // namespace numora
