/*
 * Checks the helpers that fold signs, put in multiplication stars and count substrings, by exact
 * results for short texts.
 */
#include "engine/text_joins.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

// Each pair is replaced in one pass: "-+-" first becomes "--", then "+". In "2---3" the second
// pass makes the "+-" of "2+-3", too late for the first.
TEST(FoldSigns, FoldsPlusMinusThenMinusMinusWithoutLookingBack) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"2+-3", "2-3"}, {"2--3", "2+3"}, {"2---3", "2+-3"}, {"2----3", "2++3"}, {"2++-3", "2+-3"},
        {"-+-", "+"},    {"+-+-", "+"},   {"", ""},          {"1e-5", "1e-5"},   {"2*-3", "2*-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldSigns(c.text), c.folded) << c.text;
}

// LeftJoin goes by the last character and RightJoin by the first, so "3!" gets a star only in
// front.
TEST(Joins, PutAStarBetweenAValueAndANumberLetterOrParenthesis) {
    const struct {
        const char* text;
        const char* left;   // LeftJoin: the text before a value
        const char* right;  // RightJoin: the text after a value
    } cases[] = {
        {"", "", ""},
        {"2", "2*", "*2"},
        {"sin(", "sin(", "*sin("},
        {"(1)", "(1)*", "*(1)"},
        {")", ")*", ")"},
        {"2^", "2^", "*2^"},
        {"^2", "^2*", "^2"},
        {"3!", "3!", "*3!"},
        {"\xB2", "\xB2", "\xB2"},
        {"x+", "x+", "*x+"},
        {"-x", "-x*", "-x"},
        {"/", "/", "/"},
        {"*", "*", "*"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeftJoin(c.text), c.left) << c.text;
        EXPECT_EQ(RightJoin(c.text), c.right) << c.text;
    }
}

// The text sought comes first. Counting goes on behind each match, so "aaa" holds "aa" once, and
// an empty text sought counts 0.
TEST(CountOccurrences, CountsWithoutOverlap) {
    EXPECT_EQ(CountOccurrences("(", "((1)"), 2);
    EXPECT_EQ(CountOccurrences("ab", "abab"), 2);
    EXPECT_EQ(CountOccurrences("aa", "aaa"), 1);
    EXPECT_EQ(CountOccurrences("", "x"), 0);
    EXPECT_EQ(CountOccurrences("x", ""), 0);
    EXPECT_EQ(CountOccurrences(")", "(1+2"), 0);
}

}  // namespace
}  // namespace numora
