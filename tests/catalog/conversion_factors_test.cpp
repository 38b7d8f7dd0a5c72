// Every conversion factor against the exact ratio of its two units, from the units' definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "catalog/catalog_content.h"
#include "catalog/catalog_rows.h"
#include "catalog/unit_sizes.h"
#include "engine/number_text.h"

namespace numora {
namespace {

// A factor text as shown: its value, its significant digits and half a unit of its last digit.
// Zeros that end a whole number count as places, not digits: "1296000" has 4 digits, its last
// one the thousands; "35274.0" has 6.
struct ShownFactor {
    long double value = 0;
    int digits = 0;
    long double halfStep = 0;
};

ShownFactor ReadFactor(std::string_view text) {
    ShownFactor shown;
    shown.value = ParseNumber(text, '.');
    const std::size_t e = text.find('E');
    const std::string_view mantissa = text.substr(0, e);
    int lastPlace = e == text.npos ? 0 : std::stoi(std::string(text.substr(e + 1)));
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    const std::size_t point = mantissa.find('.');
    if (point != mantissa.npos) {
        lastPlace -= static_cast<int>(mantissa.size() - point - 1);
    } else {
        for (; digits.size() > 1 && digits.back() == '0'; digits.pop_back())
            ++lastPlace;
    }
    shown.digits = static_cast<int>(digits.size() - digits.find_first_not_of('0'));
    shown.halfStep = std::pow(10.0L, lastPlace) / 2;
    return shown;
}

TEST(ConversionFactorsReader, CountsDigitsAndTheirLastPlace) {
    struct Case {
        std::string_view text;
        int digits;
        long double halfStep;
    };
    const Case cases[] = {
        {"0.0352740", 6, 5e-8L}, {"35274.0", 6, 0.05L},     {"1296000", 4, 500},
        {"640", 2, 5},           {"1.45038E-4", 6, 5e-10L}, {"6.4516E-8", 5, 5e-13L},
        {"1E-8", 1, 5e-9L},      {"0.0001", 1, 5e-5L},      {"3.1556736E7", 8, 0.5L},
    };
    for (const Case& c : cases) {
        const ShownFactor shown = ReadFactor(c.text);
        EXPECT_EQ(shown.digits, c.digits) << c.text;
        EXPECT_NEAR(static_cast<double>(shown.halfStep / c.halfStep), 1.0, 1e-15) << c.text;
    }
}

std::string Digits(long double value) {
    std::ostringstream text;
    text << std::setprecision(21) << value;
    return text.str();
}

// The ratio of the two sizes, rounded to the digits the row shows, with at least 6 of them unless
// the ratio is exact with fewer. A long double holds the ratio to about 1E-19 of its size; the
// closest any row comes to a rounding tie is 5E-16 of its factor (1 [rad] = 57.2957795130823 [°]),
// so a margin of 1E-17 tells a correct rounding from a wrong one.
TEST(ConversionFactors, AreTheRatioOfTheirUnitsCorrectlyRounded) {
    const std::span<const std::string_view> rows = CatalogConversions();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(rows[index]);
        const long double ratio = ExactConversionFactor(index);
        const ShownFactor shown = ReadFactor(ExtractRowNumber(rows[index]));
        const long double error = std::fabs(shown.value - ratio);
        const long double margin = ratio * 1e-17L;
        if (error <= margin)
            continue;  // exact
        EXPECT_GE(shown.digits, 6) << "ratio " << Digits(ratio);
        EXPECT_LT(error, shown.halfStep - margin) << "ratio " << Digits(ratio);
    }
    EXPECT_EQ(rows.size(), 318U);
}

// The definitions the ratios come from, each checked through a row that shows it whole or
// through its known value.
TEST(ExactConversionFactor, FollowsTheUnitsDefinitions) {
    const std::pair<std::string_view, long double> cases[] = {
        {"1 [ft] = 0.3048 [m]", 0.3048L},
        {"1 [mi] = 1609.344 [m]", 1609.344L},
        {"1 [gallon] = 0.003785412 [m\xB3]", 0.003785411784L},
        {"1 [lb] = 0.4535924 [kg]", 0.45359237L},
        {"1 [lbf] = 4.448222 [N]", 4.4482216152605L},
        {"1 [cal] = 4.1868 [J]", 4.1868L},
        {"1 [Btu] = 1055.056 [J]", 1055.05585262L},
        {"1 [HP] = 745.6999 [W]", 745.69987158227022L},
        {"1 [year] = 3.1556736E7 [s]", 31556736},
        {"1 [atm] = 760 [mmHg]", 760},
        {"1 [r] = 360 [\xB0]", 360},
    };
    const std::span<const std::string_view> rows = CatalogConversions();
    for (const auto& [row, factor] : cases) {
        const auto at = std::find(rows.begin(), rows.end(), row);
        ASSERT_NE(at, rows.end()) << row;
        const long double exact =
            ExactConversionFactor(static_cast<std::size_t>(at - rows.begin()));
        EXPECT_NEAR(static_cast<double>(exact / factor), 1.0, 1e-15) << row;
    }
}

}  // namespace
}  // namespace numora
