#include "base/math_characters.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(WithPlainMathCharacters, WritesEachCharacterAsTheEngineReadsIt) {
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"2\u03C0", "2pi"},
        {"6\u00D77\u00F72", "6*7/2"},
        {"\u22123\u00B2", "-3\u00B2"},
        {"\u03C0\u03C0\u2212\u2212", "pipi--"},
        {"sin(30)", "sin(30)"},
        {"", ""},
        // Other characters that look alike stay: the en dash and the middle dot are no operators.
        {"1\u20132\u00B73", "1\u20132\u00B73"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithPlainMathCharacters(c.text), c.plain) << c.text;
}

}  // namespace
}  // namespace numora
