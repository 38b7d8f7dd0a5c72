/*
 * Runs three text rewrites over an expression and compares the exact strings they give back;
 * nothing is evaluated. Each function is called by itself, so a table shows one rewrite alone,
 * including what it leaves undone.
 */
#include "engine/substitution.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

// Spaces inside the text stay, only the ends are trimmed. Signs are not folded again: "2---3" ends
// as "2+-3".
TEST(NormalizeInput, TrimsLowerCasesAndFoldsSigns) {
    const struct {
        const char* typed;
        const char* normalized;
    } cases[] = {
        {"  2+3  ", "2+3"},
        {"\t2 + 3\r\n", "2 + 3"},
        {"SIN(30)", "sin(30)"},
        {"1E5", "1e5"},
        {"\xC9\xD7\xDF\x8A", "\xE9\xD7\xDF\x9A"},  // accented capitals only
        {"2+-3", "2-3"},
        {"2--3", "2+3"},
        {"2---3", "2+-3"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeInput(c.typed), c.normalized) << c.typed;
}

// A negative answer goes in without parentheses, and the signs that then meet stay: -5 in "2-ans"
// gives "2--5".
TEST(SubstituteAnswer, ReplacesEveryAnsJoined) {
    const struct {
        long double answer;
        const char* text;
        const char* result;
    } cases[] = {
        {5, "ans", "5"},
        {5, "2ans", "2*5"},
        {5, "ans2", "5*2"},
        {5, "ans(1)", "5*(1)"},
        {5, "(ans)", "(5)"},
        {5, "ansans", "5*5"},
        {5, "2+3", "2+3"},
        {-5, "2ans", "2*-5"},
        {-5, "2-ans", "2--5"},
        {-5, "2-ans\xB2", "2--5\xB2"},
        {1.0L / 3, "ans*3", "0.333333333333333*3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubstituteAnswer(c.text, c.answer, '.'), c.result) << c.text;
    // The last argument is the decimal separator to write.
    EXPECT_EQ(SubstituteAnswer("ans", 1.5L, ','), "1,5");
}

TEST(SubstitutePi, ReplacesEveryPiJoined) {
    EXPECT_EQ(SubstitutePi("pi", '.'), "3.14159265358979");
    EXPECT_EQ(SubstitutePi("2pi", '.'), "2*3.14159265358979");
    EXPECT_EQ(SubstitutePi("pi\xB2", '.'), "3.14159265358979\xB2");
    EXPECT_EQ(SubstitutePi("pipi", '.'), "3.14159265358979*3.14159265358979");
    // Letters around the name do not protect it.
    EXPECT_EQ(SubstitutePi("spin", '.'), "s*3.14159265358979*n");
}

}  // namespace
}  // namespace numora
