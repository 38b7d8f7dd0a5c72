/*
 * Checks the engine's basic arithmetic on long double values, in ordinary cases and at the ends of
 * the range. PowerText turns a result or a raised error into one text, so a single table can hold
 * numbers and error kinds side by side. The later tests call the operations directly, since there
 * the exception type itself is what matters.
 */
#include "engine/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/number_text.h"
#include "tests/engine/outcome.h"

namespace numora {
namespace {

std::string PowerText(long double x, long double y) {
    return Outcome([&] { return FormatNumber(Power(x, y), '.'); });
}

TEST(Power, FollowsThePowerRule) {
    const struct {
        long double x;
        long double y;
        const char* result;
    } cases[] = {
        {0, 0, "1"},
        {-5, 0, "1"},
        {2, 10, "1024"},
        {2, -2, "0.25"},
        {-2, 3, "-8"},
        {-2, -3, "-0.125"},
        {10, 15, "1E15"},
        {4, 0.5L, "2"},
        {2, 0.5L, "1.4142135623731"},
        {0, 0.5L, "0"},
        {0, 3, "0"},
        {0, -1, kDivisionByZero},
        {0, -0.5L, kDivisionByZero},  // a root of zero's reciprocal: no value
        {-8, 1.0L / 3, kInvalid},
        {-1, 1e10L, kInvalid},  // beyond the whole powers, a negative base has none
        {10, 5000, kOverflow},
        {0.5L, -20000, kOverflow},  // the reciprocal of a power too small for the range
        {0.5L, 20000, "0"},         // too small: zero, silently
        {2, 1e6L, kOverflow},
        {2, 1e4000L, kOverflow},  // through e^(y ln x)
        {0.5L, 1e4000L, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PowerText(c.x, c.y), c.result) << c.x << "^" << c.y;
}

// The sign is dropped first, so -3 gives 3! = 6. The x87 long double ends near 1.19E4932, and
// 1754! is the last factorial below that.
TEST(Factorial, MultipliesUpToTheMagnitudeAndOverflowsFrom1755) {
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(5), 120);
    EXPECT_EQ(Factorial(-3), 6);
    EXPECT_TRUE(std::isfinite(Factorial(1754)));
    EXPECT_THROW(Factorial(1755), OverflowError);
    EXPECT_THROW(Factorial(-2147483648LL), OverflowError);
}

TEST(Arithmetic, RaisesTheErrorKinds) {
    EXPECT_THROW(Divide(1, 0), DivisionByZeroError);
    EXPECT_THROW(Divide(0, 0), InvalidOperationError);
    // The quotient would be 1E8000, so it overflows; the reverse quotient below, 1E-8000, is too
    // small and becomes zero without an error.
    EXPECT_THROW(Divide(1e4000L, 1e-4000L), OverflowError);
    EXPECT_EQ(Divide(1e-4000L, 1e4000L), 0);
    EXPECT_THROW(Multiply(1e3000L, 1e3000L), OverflowError);
    // Each operand still fits, but their sum 2E4932 does not.
    EXPECT_THROW(Add(1e4932L, 1e4932L), OverflowError);
    EXPECT_THROW(Exp(12000), OverflowError);
    EXPECT_EQ(Exp(-12000), 0);
    EXPECT_THROW(Ln(0), DivisionByZeroError);
    EXPECT_THROW(Ln(-1), InvalidOperationError);
    EXPECT_THROW(Log10(0), DivisionByZeroError);
    EXPECT_THROW(Log10(-1), InvalidOperationError);
    EXPECT_THROW(SquareRoot(-1), InvalidOperationError);
    // Negative zero is not a negative argument here; the comparison holds for a zero of either
    // sign.
    EXPECT_EQ(SquareRoot(-0.0L), 0);
}

}  // namespace
}  // namespace numora
