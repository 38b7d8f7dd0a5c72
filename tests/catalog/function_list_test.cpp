/*
 * Checks the function list as the user sees it: the entries of a category in sorted order, the
 * text an entry hands out, and the search by first letters. The list's order is separate from the
 * table's, where entries stand group by group. FunctionListLess defines it, and the search results
 * follow it too.
 */
#include "catalog/function_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/evaluate.h"

namespace numora {
namespace {

using Entries = std::vector<std::string_view>;

// The result of the search is dereferenced unchecked, so the name must be one of the categories.
const Category& Choice(std::string_view name) {
    return *std::find_if(FunctionCategories().begin(), FunctionCategories().end(),
                         [name](const Category& choice) { return choice.name == name; });
}

TEST(FunctionList, AllEntriesInTheListsOrder) {
    EXPECT_EQ(FunctionsInCategory(Choice("All")),
              (Entries{"!",      "\xB2",    "abs()", "acos()", "acosh()", "acot()", "acoth()",
                       "acsc()", "acsch()", "ans()", "asec()", "asech()", "asin()", "asinh()",
                       "atan()", "atanh()", "C",     "cos()",  "cosh()",  "cot()",  "coth()",
                       "csc()",  "csch()",  "exp()", "ln()",   "log()",   "P",      "rand()",
                       "sec()",  "sech()",  "sin()", "sinh()", "sqrt()",  "tan()",  "tanh()"}));
}

// Letters compare without regard to case, so "C" sorts beside "cos()" and comes first as the
// shorter text. The superscript two falls between digits and letters.
TEST(FunctionList, OrderPutsSignsThenDigitsThenLetters) {
    EXPECT_TRUE(FunctionListLess("!", "0"));
    EXPECT_TRUE(FunctionListLess("9", "a"));
    EXPECT_TRUE(FunctionListLess("\xB2", "a"));
    EXPECT_TRUE(FunctionListLess("1", "\xB2"));
    EXPECT_TRUE(FunctionListLess("acos()", "acosh()"));  // "(" before a letter
    EXPECT_TRUE(FunctionListLess("C", "cos()"));
    EXPECT_FALSE(FunctionListLess("cos()", "C"));
    // An entry must not come before itself, or the comparison could not be used for sorting.
    EXPECT_FALSE(FunctionListLess("sin()", "sin()"));
}

TEST(FunctionList, CategoriesShowTheirGroupSorted) {
    EXPECT_EQ(FunctionsInCategory(Choice("Number")), (Entries{"\xB2", "abs()", "ans()", "sqrt()"}));
    EXPECT_EQ(FunctionsInCategory(Choice("Probability")), (Entries{"!", "C", "P", "rand()"}));
    EXPECT_EQ(FunctionsInCategory(Choice("Base")), (Entries{"exp()", "ln()", "log()"}));
}

// What Add inserts and Copy copies: an entry's own text, but the answer's name for "ans()".
TEST(FunctionList, AnEntryHandsOutItsOwnTextButTheAnswerItsName) {
    for (const CatalogFunction& entry : CatalogFunctions())
        EXPECT_EQ(entry.text, entry.shown == "ans()" ? "ans" : entry.shown) << entry.shown;
}

// Added into an empty command line, the answer's entry is a whole expression.
TEST(FunctionList, TheAnswerEntryEvaluatesToTheAnswer) {
    const auto answer =
        std::find_if(CatalogFunctions().begin(), CatalogFunctions().end(),
                     [](const CatalogFunction& entry) { return entry.shown == "ans()"; });
    ASSERT_NE(answer, CatalogFunctions().end());
    // 7.5 is exact in binary, so the value can be compared for equality below.
    const Evaluation evaluation = EvaluateCommand(answer->text, EngineSettings{.answer = 7.5L});
    EXPECT_EQ(evaluation.outcome, Evaluation::Outcome::Value);
    EXPECT_EQ(evaluation.value, 7.5L);
}

TEST(FunctionList, SearchMatchesTheBeginningWithCase) {
    EXPECT_EQ(SearchFunctions("a")->size(), 14u);
    // Case counts in the search although the order ignores it: "A" finds nothing, while "C" finds
    // only the entry "C".
    EXPECT_EQ(SearchFunctions("A"), Entries{});
    EXPECT_EQ(SearchFunctions("c"),
              (Entries{"cos()", "cosh()", "cot()", "coth()", "csc()", "csch()"}));
    EXPECT_EQ(SearchFunctions("C"), Entries{"C"});
    EXPECT_EQ(SearchFunctions("sinh()x"), Entries{});
    // An empty search gives no result at all, which is distinct from a search that matched nothing
    // and gives an empty list.
    EXPECT_EQ(SearchFunctions(""), std::nullopt);
}

}  // namespace
}  // namespace numora
