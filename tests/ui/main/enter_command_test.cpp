// The Enter command: evaluating the command line into the history, the answer and panel 2.
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

using EnterCommandTest = WindowTest;

// Unbalanced parentheses and malformed numbers share this message. It is an Information box,
// unlike the Error box of an arithmetic fault.
const ShownMessage kSyntaxError{MessageKind::Information, "Error de sintaxis."};

TEST_F(EnterCommandTest, EvaluationAppendsThePairSetsTheAnswerAndSelectsTheLine) {
    // The number before "sin" multiplies it, and the angle is in degrees: 2 * 0.5 + 1 = 2.
    QTest::keyClicks(&Line(), "2sin(30)+1");
    QTest::keyClick(&Line(), Qt::Key_Return);
    EXPECT_EQ(HistoryLines(), QStringList({"2sin(30)+1", "   2"}));
    EXPECT_EQ(session->Answer(), 2.0L);
    EXPECT_EQ(window->PanelText(2), "ans = 2");
    EXPECT_EQ(Line().selectedText(), "2sin(30)+1");
    EXPECT_EQ(Focused(), &Line());
    EXPECT_TRUE(messages.empty());

    QTest::keyClicks(&Line(), "7");  // the next keystroke replaces the evaluated text
    EXPECT_EQ(Line().text(), "7");
}

TEST_F(EnterCommandTest, TheExpressionLineIsTheNormalisedText) {
    // Normalising drops the outer blanks, writes "ANS" in lower case and joins "+-" into "-". The
    // first result is the answer of the second line: 2 * 5 - 1 = 9.
    SetLine("  2+3  ", 0);
    Press("enterButton");
    SetLine("2*ANS+-1", 0);
    Press("enterButton");
    EXPECT_EQ(HistoryLines(), QStringList({"2+3", "   5", "2*ans-1", "   9"}));
}

TEST_F(EnterCommandTest, EnterAgainEvaluatesTheSameTextWithTheNewAnswer) {
    // The answer starts at 0, so the unchanged text gives 0 + 4 = 4 and then 4 + 4 = 8.
    SetLine("ans+4", 0);
    Press("enterButton");
    Press("enterButton");
    EXPECT_EQ(HistoryLines(), QStringList({"ans+4", "   4", "ans+4", "   8"}));
    EXPECT_EQ(window->PanelText(2), "ans = 8");
}

TEST_F(EnterCommandTest, ABlankLineAppendsNothingAndShowsNoMessage) {
    // A line of blanks counts as nothing to evaluate, not as a syntax error, and its text stays.
    SetLine("   ", 1);
    Press("enterButton");
    EXPECT_TRUE(HistoryLines().isEmpty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(window->PanelText(2), "ans = 0");
    EXPECT_EQ(Line().text(), "   ");
}

TEST_F(EnterCommandTest, UnbalancedParenthesesShowTheSyntaxErrorAndChangeNothing) {
    // The caret is put at the end to show that the message does not move it.
    SetLine("(1+2", 4);
    Press("enterButton");
    EXPECT_EQ(messages, std::vector{kSyntaxError});
    EXPECT_TRUE(HistoryLines().isEmpty());
    EXPECT_EQ(Line().text(), "(1+2");
    EXPECT_EQ(Line().cursorPosition(), 4);
}

TEST_F(EnterCommandTest, AConversionErrorShowsTheSyntaxErrorAndKeepsTheAnswer) {
    // A first result of 5 makes a lost or overwritten answer visible; the two history lines are
    // its pair.
    SetLine("5", 1);
    Press("enterButton");
    SetLine("1..2", 0);
    Press("enterButton");
    EXPECT_EQ(messages, std::vector{kSyntaxError});
    EXPECT_EQ(HistoryLines().size(), 2);
    EXPECT_EQ(session->Answer(), 5.0L);
    EXPECT_EQ(window->PanelText(2), "ans = 5");
    EXPECT_EQ(Line().text(), "1..2");
}

TEST_F(EnterCommandTest, AnArithmeticFaultReachesTheStandardErrorBoxAndChangesNothing) {
    // The 3 evaluated first has to survive the division in the history, the answer and the panel.
    SetLine("3", 1);
    Press("enterButton");
    SetLine("1/0", 3);
    Press("enterButton");
    EXPECT_EQ(messages, std::vector<ShownMessage>(
                            {{MessageKind::Error, "Floating point division by zero."}}));
    EXPECT_EQ(HistoryLines(), QStringList({"3", "   3"}));
    EXPECT_EQ(session->Answer(), 3.0L);
    EXPECT_EQ(window->PanelText(2), "ans = 3");
    EXPECT_EQ(Line().text(), "1/0");
    EXPECT_EQ(Focused(), &Line());
}

TEST_F(EnterCommandTest, ClearAllKeepsTheAnswer) {
    SetLine("6*7", 0);
    Press("enterButton");
    Press("clearAllButton");
    // Only the kept answer can give 42 here, as the history and the line were emptied.
    QTest::keyClicks(&Line(), "ans");
    Press("enterButton");
    EXPECT_EQ(HistoryLines(), QStringList({"ans", "   42"}));
}

}  // namespace
}  // namespace numora
