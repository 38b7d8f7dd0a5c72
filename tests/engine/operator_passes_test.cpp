/*
 * Tests how an expression without functions or brackets is reduced to a single number by rewriting
 * its text. The split functions find the operands beside an operator, each pass replaces its
 * operator and operands with the computed number, and SumPass adds what remains and writes the
 * result with the set decimals. ReduceOperators runs the whole sequence. A pass reads the text the
 * one before it left, so signs and exponents must survive each rewrite.
 */
#include "engine/operator_passes.h"

#include <gtest/gtest.h>

#include "engine/operands.h"
#include "tests/engine/outcome.h"

namespace numora {
namespace {

const EngineSettings kSettings;  // 10 decimals, "." as separator

// Gives the final text or the marker of the error raised, with the default settings unless a test
// passes its own.
std::string Reduced(const std::string& text, const EngineSettings& settings = kSettings) {
    return Outcome([&] { return ReduceOperators(text, settings); });
}

// The left operand is searched for in the text before an operator, and kept and operand together
// give that text back unchanged. With Exempt, a sign that follows another operator belongs to the
// number: "2*-3" splits into "2*" and "-3". With Ignored, the same minus is a boundary and the
// operand is "3".
TEST(SplitOperands, StopAtTheBoundaries) {
    const struct {
        const char* part;
        SignPairs signPairs;
        const char* kept;
        const char* operand;
    } cases[] = {
        {"2+3", SignPairs::Ignored, "2+", "3"},
        {"-3", SignPairs::Ignored, "", "-3"},  // the first character is no boundary
        {"2*-3", SignPairs::Ignored, "2*-", "3"},
        {"2*-3", SignPairs::Exempt, "2*", "-3"},
        {"1.5e-5", SignPairs::Ignored, "", "1.5e-5"},  // an exponent sign is no boundary
        {"2-1E-5", SignPairs::Ignored, "2-", "1E-5"},
        {"2--5", SignPairs::Exempt, "2-", "-5"},
        {"2*--5", SignPairs::Exempt, "2*--", "5"},  // "*-" takes the first "-"; "--" none
        {"2/--5", SignPairs::Exempt, "2/", "--5"},  // "--" takes the second, "/-" the first
        {"2+---5", SignPairs::Exempt, "2+--", "-5"},
        {"2^-5", SignPairs::Exempt, "2^", "-5"},
        {"5!-3", SignPairs::Exempt, "", "5!-3"},
        {"235", SignPairs::Exempt, "", "235"},
    };
    for (const auto& c : cases) {
        const LeftSplit split = SplitLeftOperand(c.part, c.signPairs);
        EXPECT_EQ(split.kept, c.kept) << c.part;
        EXPECT_EQ(split.operand, c.operand) << c.part;
    }
    // On the right side a leading sign and the exponent's sign stay in the operand, and the "*"
    // ends it. Without a boundary, the rest is empty.
    const RightSplit right = SplitRightOperand("-3e-2*4");
    EXPECT_EQ(right.operand, "-3e-2");
    EXPECT_EQ(right.rest, "*4");
    EXPECT_EQ(SplitRightOperand("2").rest, "");
}

// Each pass works from the left, so "2^3^2" is 8^2 = 64, not 2^9, and "3!!" is 6! = 720. A square
// takes a sign at the start or after another operator, but in "0-3²" the minus stays a
// subtraction. The minus move writes "+" for the minus before an operand and negates the operand:
// "1-6/-3" continues with -6/-3 = 2 and gives "1+2".
TEST(OperatorPasses, RewriteTheTextFromLeftToRight) {
    using Pass = std::string (*)(std::string, const EngineSettings&);
    const struct {
        Pass pass;
        const char* text;
        const char* result;
    } cases[] = {
        {FactorialPass, "-3!", "-6"},
        {FactorialPass, "2*-3!", "2*-6"},
        {FactorialPass, "3!!", "720"},
        {FactorialPass, "3!2", "6*2"},
        {FactorialPass, "x+3!y", "x+6*y"},
        {FactorialPass, "!3+4!", "!3+4!"},  // stops at an operator in first place
        {PermutationPass, "5p2", "20"},
        {PermutationPass, "1+5p2*2", "1+20*2"},
        {CombinationPass, "5c2", "10"},
        {CombinationPass, "2c5", "0"},
        {CombinationPass, "-3c-5", "0.025"},  // (3! / 2!) / 5!
        {SquarePass, "-3\xB2", "9"},
        {SquarePass, "0-3\xB2", "0-9"},
        {SquarePass, "2*-3\xB2", "2*9"},
        {SquarePass, "2--5\xB2", "2-25"},
        {SquarePass, "3\xB2\xB2", "81"},
        {SquarePass, "1.5e3\xB2", "2250000"},
        {ScientificPass, "1.5e3", "1500"},
        {ScientificPass, "5-2e-3", "5+-0.002"},  // the minus move
        {ScientificPass, "2e", "2"},
        {PowerPass, "2^3^2", "64"},
        {PowerPass, "2*-3^2", "2*9"},
        {PowerPass, "2^-1", "0.5"},
        {DivisionPass, "8/2/2", "2"},
        {DivisionPass, "2/4*3", "0.5*3"},
        {DivisionPass, "2*-3/4", "2*-0.75"},
        {DivisionPass, "1-6/-3", "1+2"},  // the minus move
        {MultiplicationPass, "2+3*4", "2+12"},
        {MultiplicationPass, "1.00000000000000000E-5*2", "2E-5"},
        {MultiplicationPass, "2*-0.75", "-1.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { return c.pass(c.text, kSettings); }), c.result) << c.text;
    }
}

// The sign inside "1E-5" must not split the term, or "1E-5+1" would not give 1.0000100000. An
// empty text or an operator without a number behind it is a conversion error, not a zero.
TEST(SumPass, AddsPlusTermsThenMinusTermsEachFromTheRight) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"10-4-3", "3.0000000000"},
        {"+5", "5.0000000000"},
        {"-5", "-5.0000000000"},
        {"2+-3", "-1.0000000000"},
        {"1E-5+1", "1.0000100000"},
        {"1E20+1-1E20", "0.0000000000"},  // 1 is lost in 1E20 before -1E20 is added
        {"1e+2-3", "2.0010000000"},       // "-3" handed back after "1e" reads as "1e-3"
        {"2++-3", kConversion},           // "2+-3" after folding: an empty term
        {"", kConversion},
        {"2+", kConversion},
        {"1E4932+1E4932", kOverflow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome([&] { return SumPass(c.text, kSettings); }), c.result) << c.text;
    }
}

// The order of the passes shows in the results: "2*-3!" becomes "2*-6" before the multiplication
// gives -12, and "2*-3/4" becomes "2*-0.75" because division comes first. Text that no pass can
// use, such as "x" or "!3+4!", is left standing and fails when it is read as a number.
TEST(ReduceOperators, GivesTheResultText) {
    // "1800p2" overflows although 1800*1799 is just 3238200, because 1800! is out of range.
    // "9e4932" overflows rather than failing to convert: 1E4932 fits, nine times it does not.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"2+3*4", "14.0000000000"},
        {"2^3^2", "64.0000000000"},
        {"8/2/2", "2.0000000000"},
        {"2/4*3", "1.5000000000"},
        {"-3\xB2", "9.0000000000"},
        {"0-3\xB2", "-9.0000000000"},
        {"2*-3!", "-12.0000000000"},
        {"5-2e-3", "4.9980000000"},
        {"2*-3/4", "-1.5000000000"},
        {"1/3", "0.3333333333"},
        {"2/3", "0.6666666667"},
        {"10^15", "1.00000000000000000E15"},
        {"1.00000000000000000E-5*2", "2.00000000000000000E-5"},
        {"2*", kConversion},
        {"*3", kConversion},
        {"2**3", kConversion},
        {"2.5!", kConversion},
        {"3.0000000000!", kConversion},
        {"!3+4!", kConversion},
        {"x", kConversion},
        {"1e2.5", kConversion},
        {"1/0", kDivisionByZero},
        {"0^-2", kDivisionByZero},
        {"0/0", kInvalid},
        {"-8^0.5", kInvalid},
        {"1755!", kOverflow},
        {"1800p2", kOverflow},
        {"1e4000*1e4000", kOverflow},
        {"9e4932", kOverflow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reduced(c.text), c.result) << c.text;
}

TEST(ReduceOperators, WritesTheResultWithTheSettingsDecimalsAndSeparator) {
    EngineSettings settings;
    settings.decimals = 2;
    settings.decimalSeparator = ',';
    // The separator applies to reading and writing alike: "1,5" is accepted and the result comes
    // out as "4,50".
    EXPECT_EQ(Reduced("1,5*3", settings), "4,50");
    // A negative count acts as 0, and 0.666 rounds up to "1" with no separator.
    settings.decimals = -1;
    EXPECT_EQ(Reduced("2/3", settings), "1");
}

}  // namespace
}  // namespace numora
