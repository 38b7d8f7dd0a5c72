// The command line's edit operations, without a window.
#include "session/line_editing.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(InsertAtCaret, ReplacesTheSelectionOrInsertsAtTheStart) {
    struct Case {
        const char* text;
        const char* insertion;
        int start;
        int length;
        const char* expected;
    };
    const Case cases[] = {
        {"12", "sin()", 2, 0, "12sin()"}, {"2+3", "*", 1, 1, "2*3"},
        {"", "pi", 0, 0, "pi"},           {"123", "x", 1, -4, "1x23"},  // a negative length inserts
        {"123", "x", -3, 0, "x123"},  // a start before the text puts it in front
        {"123", "x", 7, 0, "123x"},   // a start past the end puts it behind
        {"12345", "x", 2, 9, "12x"},  // a selection past the end drops everything behind
        {"12345", "", 1, 3, "15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InsertAtCaret(c.text, c.insertion, c.start, c.length), c.expected)
            << c.text << " at " << c.start << "+" << c.length;
    }
}

TEST(AsOneLine, TurnsEachLineBreakAndTabIntoABlank) {
    EXPECT_EQ(AsOneLine(QStringLiteral("  12+3\n*2\t \n")), "  12+3 *2   ");
    EXPECT_EQ(AsOneLine(QStringLiteral("1\r\n2\r3\v4\f5\u00856\u20287\u20298")),
              "1  2 3 4 5 6 7 8");
    EXPECT_EQ(AsOneLine(QStringLiteral("sin(30)\u00B2")), "sin(30)\u00B2");
}

// Line breaks become blanks before the characters of mathematical writing become plain, so that a
// pasted "2 ×\n3" keeps a blank where each stood.
TEST(AsExpressionText, IsOneLineWithPlainMathCharacters) {
    EXPECT_EQ(AsExpressionText(QStringLiteral("2 \u00D7\n3")), "2 * 3");
    EXPECT_EQ(AsExpressionText(QStringLiteral("\u2212\u03C0\u00F72")), "-pi/2");
    EXPECT_EQ(AsExpressionText(QStringLiteral("sin(30)\u00B2")), "sin(30)\u00B2");
}

TEST(CaretAdvance, GoesBetweenTheParenthesesOfACallAndBehindAnyOtherToken) {
    const struct {
        const char* token;
        int advance;
    } cases[] = {
        {"sin()", 4}, {"ln()", 3}, {"asinh()", 6}, {"rand()", 5}, {"pi", 2}, {"ans", 3},
        {"7", 1},     {"(", 1},    {")", 1},       {"\u00B2", 1}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaretAdvance(QString::fromUtf8(c.token)), c.advance) << c.token;
}

TEST(Backspace, RemovesTheSelectionOrTheCharacterBeforeTheCaret) {
    EXPECT_EQ(Backspace("12345", 2, 0), (EditedLine{"1345", 1}));
    EXPECT_EQ(Backspace("12345", 1, 3), (EditedLine{"15", 1}));
    EXPECT_EQ(Backspace("12345", 0, 0), (EditedLine{"12345", 0}));
    EXPECT_EQ(Backspace("12345", 5, 0), (EditedLine{"1234", 4}));
    EXPECT_EQ(Backspace("", 0, 0), (EditedLine{"", 0}));
}

TEST(ClearToEnd, CutsAtTheCaretOrEmptiesAtTheEnd) {
    EXPECT_EQ(ClearToEnd("12345", 2), (EditedLine{"12", 2}));
    EXPECT_EQ(ClearToEnd("12", 2), (EditedLine{"", 0}));
    EXPECT_EQ(ClearToEnd("12345", 0), (EditedLine{"", 0}));
}

TEST(CaretMoves, GoToTheSelectionsEdgeOrOneStepWithinTheText) {
    EXPECT_EQ(CaretLeft(3, 0), 2);
    EXPECT_EQ(CaretLeft(0, 0), 0);
    EXPECT_EQ(CaretLeft(1, 3), 1);
    EXPECT_EQ(CaretRight(5, 3, 0), 4);
    EXPECT_EQ(CaretRight(5, 5, 0), 5);
    EXPECT_EQ(CaretRight(5, 1, 3), 4);
}

}  // namespace
}  // namespace numora
