#include "engine/parentheses.h"

#include <gtest/gtest.h>

#include "tests/engine/outcome.h"

namespace numora {
namespace {

TEST(ResolveParentheses, ReplacesGroupsInnermostFirstAndJoinsThem) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"(1+2)*3", "3.0000000000*3"},
        {"2(3)", "2*3.0000000000"},
        {"(2)(3)", "2.0000000000*3.0000000000"},
        {"((2))", "2.0000000000"},
        {"(1/3)*3", "0.3333333333*3"},
        {"-(-2)", "+2.0000000000"},
        {"(2+3)\xB2", "5.0000000000\xB2"},
        {"(10^15)+1", "1.00000000000000000E15+1"},
        {"2^(1/100000)", "2^1.00000000000000000E-5"},
        {"3(1+1)!", "3*2.0000000000!"},
        {"sin(30)", "sin*30.0000000000"},
        {"1)+(2)", "1)+2.0000000000"},  // ")" without a partner stays
        {"2--3", "2--3"},               // nothing is folded without a group
        // The first group's splice folds "--" throughout; later ones where their result lands.
        {"2--3+(1)", "2+3+1.0000000000"},
        {"1-(-1)-(-1)", "1+1.0000000000+1.0000000000"},
        {"1---(2)", "1+-2.0000000000"},
        {"1--(-2)", "1+-2.0000000000"},
        {"()", kConversion},
        {")1+2(", kConversion},
        {"(1", kConversion},
        {"(2)+(x)", kConversion},
        // The rightmost "(" goes first, so its error is the one raised.
        {"(1/0)+(0/0)", kInvalid},
    };
    const EngineSettings settings;
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { return ResolveParentheses(c.text, settings); }), c.result)
            << c.text;
    }
}

}  // namespace
}  // namespace numora
