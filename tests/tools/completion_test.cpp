/*
 * Checks that a prefix completes to the names beginning with it, in either letter case.
 */
#include "tools/completion.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

using Names = std::vector<std::string>;

TEST(Completion, FunctionsTakeTheirParenthesisAndConstantsNothing) {
    // A name typed in full still completes, as asinh gains its parenthesis, but "sqrt(" matches
    // nothing.
    const struct {
        const char* prefix;
        Names completions;
    } cases[] = {
        {"sq", {"sqrt("}}, {"SQ", {"sqrt("}}, {"cos", {"cos(", "cosh("}},
        {"an", {"ans"}},   {"p", {"pi"}},     {"asinh", {"asinh("}},
        {"x", {}},         {"sqrt(", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompletionsOf(c.prefix), c.completions) << c.prefix;
    }
    EXPECT_EQ(CompletionsOf("").size(), 32u);  // thirty functions, ans and pi
}

}  // namespace
}  // namespace numora
