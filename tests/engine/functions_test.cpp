/*
 * Tests the named functions at two levels: ApplyFunction on one argument text, and
 * ResolveFunctions on a whole expression whose calls it replaces with their values. FunctionNamed
 * finds the table entry, and Applied computes it and gives either the formatted value or the
 * error's marker. The tables thereby mix numbers, infinities and errors. Random results cannot be
 * tabled, so rand is checked by its range and spread.
 */
#include "engine/functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/function_calls.h"
#include "engine/number_text.h"
#include "tests/engine/outcome.h"

namespace numora {
namespace {

// The reference points into kFunctions itself; nothing is copied.
const Function& FunctionNamed(std::string_view name) {
    for (const Function& function : kFunctions) {
        if (function.name == name)
            return function;
    }
    // Outcome does not catch this type, so a misspelt name in a table fails the test instead of
    // passing as one of the engine's errors.
    throw std::out_of_range("no function " + std::string(name));
}

// The argument is passed as text, as an expression would supply it, so reading errors are covered
// too. Degrees are the default; the flag matters for the circular functions and their inverses.
std::string Applied(std::string_view name, std::string_view argument, bool degrees = true) {
    EngineSettings settings;
    settings.degreeMode = degrees;
    return Outcome(
        [&] { return FormatNumber(ApplyFunction(argument, FunctionNamed(name), settings), '.'); });
}

TEST(Functions, PutsEveryNameBeforeTheShorterNamesItContains) {
    for (size_t longer = 0; longer < kFunctions.size(); ++longer) {
        for (size_t shorter = longer + 1; shorter < kFunctions.size(); ++shorter) {
            EXPECT_EQ(kFunctions[longer].name.find(kFunctions[shorter].name),
                      std::string_view::npos)
                << kFunctions[shorter].name << " is searched before " << kFunctions[longer].name;
        }
    }
}

// The hyperbolic rows run in degree mode but expect unconverted values: sinh of 1 is
// 1.1752011936438. An inverse such as acot converts its result instead, 90 or 1.5707963267949 for
// the argument 0. With 0 or 1, rand has a single possible result, 0, which makes it fit for a
// table.
TEST(ApplyFunction, ComputesEachFunction) {
    const struct {
        const char* name;
        const char* argument;
        bool degrees;
        const char* value;
    } cases[] = {
        {"abs", "-3", true, "3"},
        {"exp", "1", true, "2.71828182845905"},
        {"sin", "30", true, "0.5"},
        {"sin", "1", true, "0.0174524064372835"},
        {"cos", "60", true, "0.5"},
        {"tan", "45", true, "1"},
        {"cot", "45", true, "1"},
        {"sec", "60", true, "2"},
        {"csc", "30", true, "2"},
        {"sin", "3.1415926536", false, "-1.02067614844688E-11"},
        {"cos", "0", false, "1"},
        {"tan", "1", false, "1.5574077246549"},
        {"sinh", "1", true, "1.1752011936438"},
        {"cosh", "0", true, "1"},
        {"tanh", "1", true, "0.761594155955765"},
        {"csch", "1", true, "0.850918128239322"},
        {"sech", "0", true, "1"},
        {"coth", "1", true, "1.31303528549933"},
        {"acot", "0", true, "90"},
        {"acot", "0", false, "1.5707963267949"},
        {"acot", "1", true, "45"},
        {"acsc", "2", true, "30"},
        {"asec", "2", true, "60"},
        {"atan", "1", true, "45"},
        {"acos", "0.5", true, "60"},
        {"asin", "0.5", true, "30"},
        {"asin", "1", false, "1.5707963267949"},
        {"acoth", "2", true, "0.549306144334055"},
        {"acsch", "1", true, "0.881373587019543"},
        {"asech", "1", true, "0"},
        {"asech", "0.5", true, "1.31695789692482"},
        {"atanh", "0.5", true, "0.549306144334055"},
        {"acosh", "1", true, "0"},
        {"acosh", "2", true, "1.31695789692482"},
        {"asinh", "1", true, "0.881373587019543"},
        {"log", "100", true, "2"},
        {"ln", "1", true, "0"},
        {"sqrt", "16", true, "4"},
        {"rand", "0", true, "0"},
        {"rand", "1", true, "0"},
        {"sqrt", "2.0000000000", true, "1.4142135623731"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Applied(c.name, c.argument, c.degrees), c.value) << c.name << " " << c.argument;
    }
}

// These poles return an infinity as a value, unlike cot or ln at 0, which raise a division by
// zero. Within an expression the infinity is written as "INF", a text ParseNumber refuses, so the
// command "atanh(1)" ends as a syntax error.
TEST(ApplyFunction, GivesAnInfinityWhereThePoleIsHit) {
    const struct {
        const char* name;
        const char* argument;
        const char* value;
    } cases[] = {
        {"atanh", "1", "INF"},   {"atanh", "-1", "-INF"}, {"acoth", "1", "INF"},
        {"acoth", "-1", "-INF"}, {"asech", "0", "INF"},   {"acsc", "0", "INF"},
        {"asec", "0", "INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Applied(c.name, c.argument), c.value) << c.name;
}

// The argument must already be a plain number: "(30)" with its brackets is refused. For rand it
// must also be a whole number within 32 bits, so 2147483648, one above the largest, fails to
// convert. The error kind depends on the point as well as on the function: acosh gives a division
// by zero at -1 and an invalid operation at 0.5.
TEST(ApplyFunction, RaisesTheErrorKinds) {
    const struct {
        const char* name;
        const char* argument;
        const char* error;
    } cases[] = {
        {"cot", "0", kDivisionByZero},
        {"csc", "0", kDivisionByZero},
        {"csch", "0", kDivisionByZero},
        {"coth", "0", kDivisionByZero},
        {"log", "0", kDivisionByZero},
        {"ln", "0", kDivisionByZero},
        {"acsch", "0", kDivisionByZero},
        {"acosh", "-1", kDivisionByZero},
        {"sqrt", "-1", kInvalid},
        {"ln", "-1", kInvalid},
        {"log", "-1", kInvalid},
        {"asin", "2", kInvalid},
        {"acos", "2", kInvalid},
        {"acosh", "0.5", kInvalid},
        {"atanh", "2", kInvalid},
        {"acsc", "0.5", kInvalid},
        {"acoth", "0.5", kInvalid},
        {"asech", "2", kInvalid},
        {"exp", "12000", kOverflow},
        {"sinh", "12000", kOverflow},
        {"rand", "6.5", kConversion},
        {"rand", "2147483648", kConversion},
        {"sin", "", kConversion},
        {"sin", "(30)", kConversion},
        {"sin", "cos*30.0000000000", kConversion},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Applied(c.name, c.argument), c.error) << c.name;
}

// Degrees reduce modulo 360, and multiples of 90 have exact values: no tiny residue, and a
// tangent or cosecant at its pole is a division by zero.
TEST(ApplyFunction, GivesExactValuesAtMultiplesOfNinetyDegrees) {
    // Examples of the reduction: 450 becomes 90, whose sine is 1; -330 becomes 30, whose sine is
    // 0.5; -270 becomes 90, the pole of the tangent.
    const struct {
        const char* name;
        const char* argument;
        const char* value;
    } cases[] = {
        {"cos", "90", "0"},
        {"sin", "180", "0"},
        {"sin", "-90", "-1"},
        {"cos", "180", "-1"},
        {"sin", "450", "1"},
        {"cos", "-270", "0"},
        {"tan", "180", "0"},
        {"cot", "90", "0"},
        {"sec", "360", "1"},
        {"sin", "390", "0.5"},
        {"sin", "-330", "0.5"},
        {"tan", "90", kDivisionByZero},
        {"tan", "-270", kDivisionByZero},
        {"csc", "180", kDivisionByZero},
        {"sec", "90", kDivisionByZero},
        {"cot", "180", kDivisionByZero},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Applied(c.name, c.argument), c.value) << c.name << c.argument;
}

// The textbook form ln(x + sqrt(x²+1)) breaks down here: for x = -1E10 the 1 is lost beside 1E20,
// the two terms cancel to zero, and no logarithm is left. The last two rows agree because
// acsch(-1E-10) equals asinh(-1E10).
TEST(ApplyFunction, AsinhAndAcschStayAccurateForNegativeArguments) {
    EXPECT_EQ(Applied("asinh", "-1"), "-0.881373587019543");
    EXPECT_EQ(Applied("asinh", "-1e10"), "-23.7189981105004");
    EXPECT_EQ(Applied("acsch", "-1e-10"), "-23.7189981105004");
}

// An argument of 6 gives whole numbers from 0 to 5, and -6 gives their negatives. The bound itself
// is excluded.
TEST(ApplyFunction, RandSpreadsOverTheRange) {
    const EngineSettings settings;
    bool seen[6] = {};
    for (int i = 0; i < 2000; ++i) {
        const long double positive = ApplyFunction("6", FunctionNamed("rand"), settings);
        // The range must be asserted before the result serves as an index: a failed ASSERT leaves
        // the test, so a value outside 0 to 5 cannot write past the array. The cast comparison
        // checks that the result is whole.
        ASSERT_TRUE(positive >= 0 && positive <= 5 && positive == static_cast<int>(positive));
        seen[static_cast<int>(positive)] = true;
        const long double negative = ApplyFunction("-6", FunctionNamed("rand"), settings);
        ASSERT_TRUE(negative >= -5 && negative <= 0 && negative == static_cast<int>(negative));
    }
    // With an even spread, the chance that 2000 draws miss one of six values is below 1E-150, so a
    // failure points to the generator's range rather than to bad luck.
    EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; }));
}

// Working from the right resolves inner calls first: "sin(cos(0))" becomes "sin(1)" and then
// 0.0174524064372835, the sine of one degree. The value is fitted into its surroundings: a "*" is
// added beside a number or bracket, as in "2*0.5+1", and a negative value after a minus turns it
// into a plus, as in "2+0.5".
TEST(ResolveFunctions, ReplacesCallsFromTheRightmost) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"sin(30)", "0.5"},
        {"2sin(30)+1", "2*0.5+1"},
        {"sin(30)+cos(60)", "0.5+0.5"},
        {"sin(cos(0))", "0.0174524064372835"},
        {"2-sin(-30)", "2+0.5"},
        {"sin(30)\xB2", "0.5\xB2"},
        {"sin(30)(2)", "0.5*(2)"},
        {"asinh(1)", "0.881373587019543"},  // the longest name wins
        {"sqrt(2+2)", "2"},
        {"sin-(30)", "-0.5"},
        {"sin((30))", "0.5"},
        {"sin(", kConversion},  // no ")": an empty argument
        {"2+3", "2+3"},
        // Each call folds the signs of the whole text once.
        {"abs(1)+abs(2)+++-3", "1+2+-3"},
        {"abs(1)+++sin(-30)", "1+-0.5"},
        // A name that cannot be a call ends the resolution, leaving earlier calls in place.
        {"sin30", "sin30"},
        {"sqrt(-1)+cos", "sqrt(-1)+cos"},
        {"sqrt(-1)+v(2)", "sqrt(-1)+v(2)"},
        {"sqrt(-1)+sin((2)", "sqrt(-1)+sin((2)"},
        {"sincos(30)", kConversion},
        {"sin2(30)", kConversion},
        {"sin()", kConversion},
        {"atanh(1)+1", "INF+1"},
        {"sqrt(-1)+1/0", kInvalid},
    };
    // Default settings, so angles are in degrees throughout this table.
    const EngineSettings settings;
    for (const auto& c : cases) {
        // The rows with "sqrt(-1)" show how far the resolution got. If the text comes back
        // unchanged, it ended before reaching that call; if the call was reached, the invalid
        // operation appears instead.
        EXPECT_EQ(Outcome([&] { return ResolveFunctions(c.text, settings); }), c.result) << c.text;
    }
}

}  // namespace
}  // namespace numora
