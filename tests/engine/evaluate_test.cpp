/*
 * Runs typed commands through the whole engine and checks the outcome, the normalized expression,
 * the value and the message. Shown reduces an Evaluation to the text a user would read, so
 * successes and failures share one table. Further tests look at the separate fields, at the effect
 * of each setting, and at where the decimal separator comes from.
 */
#include "engine/evaluate.h"

#include <gtest/gtest.h>

#include <clocale>

#include "engine/number_text.h"
#include "tests/support/user_decimal_symbol.h"

namespace numora {
namespace {

using Outcome = Evaluation::Outcome;

// The result line's number, or the message shown for a failure.
std::string Shown(std::string_view typed, const EngineSettings& settings = {}) {
    // The value has meaning here for Outcome::Value; every other outcome is shown through its
    // message.
    const Evaluation evaluation = EvaluateCommand(typed, settings);
    return evaluation.outcome == Outcome::Value ? FormatNumber(evaluation.value, '.')
                                                : MessageText(evaluation.message);
}

// Inner results travel as text with the set number of decimals, 10 by default, so "(1/3)*3"
// multiplies 0.3333333333 by 3 and gives 0.9999999999. In "(10^15)+1" the sum has sixteen digits,
// one more than FormatNumber writes, so the 1 does not show.
TEST(EvaluateCommand, RunsTheWholeChain) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"2sin(30)+1", "2"},
        {"  2+3  ", "5"},
        {"(1+2)*3", "9"},
        {"(1/3)*3", "0.9999999999"},
        {"(10^15)+1", "1E15"},
        {"2PI", "6.2831853072"},
        {"sqrt(abs(-16))+ln(exp(2))", "6"},
        {"3\xB2", "9"},
        {"2^(1/100000)", "1.0000069315"},
        {"sin(pi)", "0.0548036651"},  // degrees: the sine of 3.14159265358979°
        {"cos(90)+tan(45)", "1"},
        {"exp(1)", "2.7182818285"},
        {"-(-2)", "2"},
        {"5!/3!", "20"},
        {"(1+2", "Error de sintaxis."},
        {")1+2(", "Error de sintaxis."},
        {"3(1+1)!", "Error de sintaxis."},
        {"2x", "Error de sintaxis."},
        {"sin30", "Error de sintaxis."},
        {"atanh(1)", "Error de sintaxis."},
        {"1/0", "Floating point division by zero."},
        {"tan(90)", "Floating point division by zero."},
        {"sqrt(-1)", "Invalid floating point operation."},
        {"exp(12000)", "Floating point overflow."},
        {"1755!", "Floating point overflow."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.typed), c.shown) << c.typed;
}

TEST(EvaluateCommand, ReportsTheOutcomeWithTheExpressionLine) {
    // The expression comes back trimmed, in lower case and with "+-" folded to "-". With an answer
    // of 3 it computes 2*3-1 = 5.
    const Evaluation value = EvaluateCommand(" 2ANS+-1 ", {.answer = 3});
    EXPECT_EQ(value.outcome, Outcome::Value);
    EXPECT_EQ(value.expression, "2ans-1");
    EXPECT_EQ(value.value, 5);

    const Evaluation unbalanced = EvaluateCommand("(1+2", {});
    EXPECT_EQ(unbalanced.outcome, Outcome::Unbalanced);
    EXPECT_EQ(MessageText(unbalanced.message), kSyntaxErrorMessage);

    const Evaluation empty = EvaluateCommand(" \t ", {});
    EXPECT_EQ(empty.outcome, Outcome::Empty);
    EXPECT_EQ(empty.expression, "");

    // The brackets balance, so this fails later than "(1+2" does, when a number is read. Both give
    // the same message; the outcome tells them apart.
    const Evaluation syntax = EvaluateCommand("2**3", {});
    EXPECT_EQ(syntax.outcome, Outcome::ConversionFailed);
    EXPECT_EQ(syntax.expression, "2**3");
    EXPECT_EQ(MessageText(syntax.message), kSyntaxErrorMessage);

    const Evaluation arithmetic = EvaluateCommand("0/0", {});
    EXPECT_EQ(arithmetic.outcome, Outcome::ArithmeticFailed);
    EXPECT_EQ(MessageText(arithmetic.message), "Invalid floating point operation.");
}

TEST(EvaluateCommand, ReadsItsSettings) {
    // With 10 decimals the argument reaches the sine as 3.1415926536, slightly above pi, hence the
    // negative residue. With 18 decimals it stays 3.14159265358979, slightly below pi, and the
    // residue is positive.
    EXPECT_EQ(Shown("sin(pi)", {.degreeMode = false}), "-1.02067614844688E-11");
    EXPECT_EQ(Shown("sin(pi)", {.decimals = 18, .degreeMode = false}), "3.23846172363808E-15");
    EXPECT_EQ(Shown("acot(0)", {.degreeMode = false}), "1.5707963268");
    // The square takes the answer's own sign with it: 2-(-5)² is 2-25 = -23.
    EXPECT_EQ(Shown("2-ans\xB2", {.answer = -5}), "-23");
    EXPECT_EQ(Shown("1/3", {.decimals = 6}), "0.333333");
    // A negative count of decimals acts as 0, so a third is rounded to "0".
    EXPECT_EQ(Shown("1/3", {.decimals = -3}), "0");
    const Evaluation comma = EvaluateCommand("1,5*ans", {.answer = 2, .decimalSeparator = ','});
    EXPECT_EQ(comma.value, 3);
    EXPECT_EQ(Shown("1.5*2", {.decimalSeparator = ','}), "Error de sintaxis.");
}

TEST(LocaleDecimalSeparator, FollowsTheProcessLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    EXPECT_EQ(LocaleDecimalSeparator(), '.');
}

#ifdef _WIN32
// Windows keeps the decimal symbol among the user's regional settings, where it may differ from
// the language's ("," with English), and the C library's locale never sees it.
TEST(LocaleDecimalSeparator, IsTheUsersOwnDecimalSymbolOnWindows) {
    ASSERT_NE(std::setlocale(LC_ALL, "English_United States.1252"), nullptr);
    const struct {
        // The separator is a single char in the code page, while the user's symbol is wide text. A
        // symbol that does not fit in one such character falls back to ".".
        const wchar_t* symbol;
        char separator;
    } cases[] = {
        {L",", ','},         {L".", '.'},
        {L"\u00B7", '\xB7'},  // the middle dot, a character of the code page
        {L"\u066B", '.'},     // the Arabic decimal separator is not
        {L",,", '.'},
    };
    for (const auto& c : cases) {
        const ScopedUserDecimalSymbol user(c.symbol);
        // Without the symbol in force, the comparison below would test the machine's own setting,
        // so the test stops here.
        ASSERT_TRUE(user.active()) << c.separator;
        EXPECT_EQ(LocaleDecimalSeparator(), c.separator) << c.separator;
    }
}
#endif

}  // namespace
}  // namespace numora
