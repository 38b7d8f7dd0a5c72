/*
 * Checks the conversions between numbers and text on which the engine's steps depend. FormatNumber
 * gives the short form with up to 15 digits, FormatGeneral takes the digit count, and FormatResult
 * writes the fixed decimals that one step hands to the next. ParseNumber and ParseInteger read
 * such texts back and raise a ConversionError for anything else. The expected values assume a long
 * double with a 64-bit significand.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/errors.h"
#include "tests/engine/outcome.h"

namespace numora {
namespace {

// Reads with "." as separator; the tests for "," call ParseNumber directly.
long double Read(std::string_view text) {
    return ParseNumber(text, '.');
}

// The scientific form starts at 1E15 and below 0.0001. Its exponent has no plus sign and no
// padding, trailing zeros are dropped, and negative zero loses its sign.
TEST(FormatNumber, WritesFifteenSignificantDigitsInGeneralFormat) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0L, "0"},
        {1.5L, "1.5"},
        {-2, "-2"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {3.1415926535897932385L, "3.14159265358979"},
        {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {999999999999999.9L, "1E15"},  // rounding carries into the scientific form
        {1e15L, "1E15"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {0.000015L, "1.5E-5"},
        {-0.00012345678L, "-0.00012345678"},
        {1e100L, "1E100"},
        {-2.5e-300L, "-2.5E-300"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, '.'), c.text) << c.text;
}

TEST(FormatNumber, RoundsTheEighteenDigitExpansionHalfAwayFromZero) {
    // 2.0000000000000049999 expands to 2.00000000000000500, whose 16th digit rounds up.
    EXPECT_EQ(FormatNumber(Read("2.0000000000000049999"), '.'), "2.00000000000001");
    // The sixteenth digit is a 5, and the eighteen-digit expansion ends in 500. Rounding works on
    // that expansion, so 344 followed by 5 becomes 345 even if the stored binary value lies
    // slightly below the half.
    EXPECT_EQ(FormatNumber(Read("-0.1234567890123445"), '.'), "-0.123456789012345");
    EXPECT_EQ(FormatNumber(Read("0.1234567890123444"), '.'), "0.123456789012344");
}

TEST(FormatNumber, UsesTheGivenSeparator) {
    EXPECT_EQ(FormatNumber(1.5L, ','), "1,5");
    EXPECT_EQ(FormatNumber(1.5e-5L, ','), "1,5E-5");
}

TEST(FormatGeneral, KeepsEighteenDigits) {
    EXPECT_EQ(FormatGeneral(6, 18, '.'), "6");
    // This is the closest long double below 1. Its first eighteen digits are nines and the next
    // one rounds them up, so the carry runs through to "1".
    EXPECT_EQ(FormatGeneral(1 - 0x1p-64L, 18, '.'), "1");
    EXPECT_EQ(FormatGeneral(1.0L / 3, 18, '.'), "0.333333333333333333");
}

// Unlike FormatNumber, this keeps trailing zeros, and a negative value that rounds to zero keeps
// its sign, as in "-0.000". The fixed form is left for 999999999999999.9 too, which FormatNumber
// already rounds to 1E15. The exponent is padded with 3 or 4 decimals, giving E020 and E-0005, but
// stays E15 with 10.
TEST(FormatResult, WritesDecimalsInFixedFormAndEighteenDigitsOutsideIt) {
    const struct {
        long double value;
        int decimals;
        const char* text;
    } cases[] = {
        {14, 10, "14.0000000000"},
        {0, 10, "0.0000000000"},
        {1.0L / 3, 10, "0.3333333333"},
        {2.0L / 3, 10, "0.6666666667"},
        {-1.5L, 10, "-1.5000000000"},
        {0.125L, 2, "0.13"},  // a half rounds away from zero
        {-0.125L, 2, "-0.13"},
        {9.9996L, 3, "10.000"},
        {0.0001L, 3, "0.000"},
        {-0.0001L, 3, "-0.000"},
        {2.5L, 0, "3"},
        {2.5L, -4, "3"},                         // a negative count acts as 0
        {1.0L / 3, 25, "0.333333333333333333"},  // above 18 acts as 18
        // At most 18 significant digits are taken; later places are written as "0".
        {123456789012.123456789L, 18, "123456789012.123457000000000000"},
        {1e15L, 10, "1.00000000000000000E15"},
        {999999999999999.9L, 10, "9.99999999999999900E14"},
        {2e-5L, 10, "2.00000000000000000E-5"},
        {-1.0L / 3 * 1e-10L, 10, "-3.33333333333333333E-11"},
        {1e20L, 3, "1.00000000000000000E020"},  // exponent filled up to Decimals digits
        {1e-5L, 4, "1.00000000000000000E-0005"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatResult(c.value, c.decimals, '.'), c.text) << c.text;
    }
    EXPECT_EQ(FormatResult(2.5L, 2, ','), "2,50");
}

// These values fit the significand exactly, so the digit to round is a true half and not a binary
// approximation. Rounding to even would leave 678 at the end of the first one; away from zero
// gives 679.
TEST(FormatResult, BreaksAnExactEighteenDigitTieAwayFromZero) {
    EXPECT_EQ(FormatResult(123456789012345678.5L, 10, '.'), "1.23456789012345679E17");
    EXPECT_EQ(FormatResult(-123456789012345678.5L, 10, '.'), "-1.23456789012345679E17");
    EXPECT_EQ(FormatResult(1000000000000000005.0L, 10, '.'), "1.00000000000000001E18");
}

// Spaces may surround the number, digits may be missing on either side of the separator, and an
// exponent mark without digits counts as exponent 0.
TEST(ParseNumber, ReadsTheAcceptedShape) {
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {" 3 ", 3},
        {"3.", 3},
        {".", 0},
        {"+.", 0},
        {"-.5", -0.5L},
        {"2e", 2},
        {"2E+", 2},
        {"1.5E-5", 1.5e-5L},
        {"1.5e-5", 1.5e-5L},
        {"0.1", 0.1L},
        {"1e0500", 1e500L},  // the exponent reaches 500 on its last digit
        {"1E4932", 1e4932L},
        {"000000000000000000000000012.5", 12.5L},
        {"1e-4950", 1e-4950L},  // denormal, read without error
        {"1e-499", 1e-499L},
        {"-0", 0},
        // Correctly rounded, whether the digits fit the significand or not.
        {"1234567890123456789", 1234567890123456789.0L},
        {"12345678901234567891", 12345678901234567891.0L},
        {"0.1234567890123456789012", 0.1234567890123456789012L},
        {"1e27", 1e27L},
        {"3e-28", 3e-28L},
    };
    // The comparison is exact, so a reader that is off by one last bit fails. 1E27 is the largest
    // power of ten that a 64-bit significand holds exactly, and 3E-28 needs the next one, so
    // simple scaling could round twice.
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.text), c.value) << c.text;
    EXPECT_EQ(ParseNumber("1,5", ','), 1.5L);
}

// A tab is refused although spaces are accepted, and so are the "INF" and "NAN" that FormatNumber
// itself writes. Exponents out of range fail in both directions: 1E-5000 is an error here, not a
// silent zero.
TEST(ParseNumber, RefusesEveryOtherText) {
    for (const char* text :
         {"", " ", "-", "+", "E5", "e", "1e5000", "1e-5000", "1e4933", "1,5", "1 2", "1.2.3", "--1",
          "1e+-2", "INF", "NAN", "0x10", "1e5 x", "\t1"}) {
        // Outcome needs a step that returns text, hence the FormatNumber around the read; it runs
        // just when the text was wrongly accepted.
        EXPECT_EQ(Outcome([&] { return FormatNumber(Read(text), '.'); }), kConversion) << text;
    }
    EXPECT_EQ(Outcome([] { return FormatNumber(ParseNumber("1.5", ','), ','); }), kConversion);
}

TEST(ParseNumber, QuotesTheTextInItsMessage) {
    try {
        Read("2x");
        // Reached when the read raises nothing, which would otherwise let the test pass without
        // checking the message.
        FAIL();
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'2x' is not a valid floating point value");
    }
}

// What must survive is the text, not the value: fifteen digits may not identify the original long
// double, but reading them and writing them again must give the same digits.
TEST(ParseNumber, ReadsBackEveryFifteenDigitText) {
    for (const long double value : {1.0L / 3, 2.0L / 3, 3.1415926535897932385L, 1e-300L / 7,
                                    123456.789L, 9.87654321e4000L, -4.9e-4900L}) {
        const std::string text = FormatNumber(value, '.');
        EXPECT_EQ(FormatNumber(Read(text), '.'), text);
    }
}

// Leading spaces and a plus sign are accepted, a trailing space is not. "3.0000000000" is refused
// although it is whole, which is why a bracket's result, written with decimals, cannot take a
// factorial: "3(1+1)!" is a syntax error.
TEST(ParseInteger, ReadsThirtyTwoBitIntegerTextsOnly) {
    EXPECT_EQ(ParseInteger("-3"), -3);
    EXPECT_EQ(ParseInteger("  +7"), 7);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
    // direct literal.
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
    for (const char* text : {"3.0000000000", "2.5", "", " ", "-", "7 ", "2147483648", "-2147483649",
                             "99999999999999999999", "1e3"}) {
        EXPECT_EQ(Outcome([&] { return std::to_string(ParseInteger(text)); }), kConversion) << text;
    }
}

}  // namespace
}  // namespace numora
