// Every conversion factor against the sizes of its two units, built from the units' definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <map>
#include <numbers>
#include <sstream>
#include <string>

#include "catalog/catalog_content.h"
#include "catalog/catalog_rows.h"
#include "engine/number_text.h"

namespace numora {
namespace {

// Sizes in SI units, exact where the unit is defined exactly.
constexpr long double kInch = 0.0254L;  // m, the international inch
constexpr long double kFoot = 12 * kInch;
constexpr long double kYard = 3 * kFoot;
constexpr long double kMile = 5280 * kFoot;
constexpr long double kGallon = 231 * kInch * kInch * kInch;  // m³, the US gallon
constexpr long double kPound = 0.45359237L;                   // kg, the international pound
constexpr long double kGravity = 9.80665L;                    // m/s², standard gravity
constexpr long double kPoundForce = kPound * kGravity;        // N
constexpr long double kSlug = kPoundForce / kFoot;            // kg: a pound-force moves it 1 ft/s²
constexpr long double kCalorie = 4.1868L;                     // J, the International Table calorie
// J: the International Table calorie per gram and kelvin, for a pound and a degree Fahrenheit.
constexpr long double kBtu = kCalorie * 1000 * kPound * 5 / 9;
constexpr long double kHorsepower = 550 * kFoot * kPoundForce;  // W, mechanical
constexpr long double kHour = 3600;                             // s
constexpr long double kDay = 24 * kHour;
constexpr long double kYear = 365.24L * kDay;
constexpr long double kAtmosphere = 101325;                      // Pa
constexpr long double kMillimetreOfMercury = kAtmosphere / 760;  // Pa, the same as the torr
constexpr long double kPi = std::numbers::pi_v<long double>;

using UnitSizes = std::map<std::string_view, long double>;

// The units of each category by their labels; "min" and "s" are of arc under Angle.
const std::map<std::string_view, UnitSizes>& UnitsByCategory() {
    static const std::map<std::string_view, UnitSizes> units = {
        {"Length",
         {{"m", 1}, {"cm", 0.01L}, {"in", kInch}, {"ft", kFoot}, {"mi", kMile}, {"yd", kYard}}},
        {"Area",
         {{"m\xB2", 1},
          {"cm\xB2", 1e-4L},
          {"in\xB2", kInch * kInch},
          {"ft\xB2", kFoot * kFoot},
          {"yd\xB2", kYard * kYard},
          {"mi\xB2", kMile * kMile},
          {"acre", 43560 * kFoot * kFoot},
          {"hectare", 1e4L}}},
        {"Volume",
         {{"m\xB3", 1},
          {"cm\xB3", 1e-6L},
          {"lt", 1e-3L},
          {"in\xB3", kInch * kInch * kInch},
          {"ft\xB3", kFoot * kFoot * kFoot},
          {"yd\xB3", kYard * kYard * kYard},
          {"gallon", kGallon}}},
        {"Time", {{"s", 1}, {"min", 60}, {"hour", kHour}, {"day", kDay}, {"year", kYear}}},
        {"Angle",
         {{"rad", 1},
          {"\xB0", kPi / 180},
          {"grad", kPi / 200},
          {"min", kPi / (180 * 60)},
          {"s", kPi / (180 * 3600)},
          {"r", 2 * kPi},
          {"rad/s", 1},
          {"rpm", 2 * kPi / 60}}},
        {"Speed",
         {{"m/s", 1},
          {"cm/s", 0.01L},
          {"cm/min", 0.01L / 60},
          {"cm/h", 0.01L / kHour},
          {"km/hour", 1000 / kHour},
          {"km/h", 1000 / kHour},
          {"ft/s", kFoot},
          {"mi/hour", kMile / kHour}}},
        {"Acceleration",
         {{"m/s\xB2", 1}, {"cm/s\xB2", 0.01L}, {"ft/s\xB2", kFoot}, {"mi/hour*s", kMile / kHour}}},
        {"Mass",
         {{"kg", 1},
          {"g", 1e-3L},
          {"t", 1000},
          {"lb", kPound},
          {"oz", kPound / 16},
          {"stone", 14 * kPound},
          {"slug", kSlug}}},
        {"Force",
         {{"N", 1},
          {"dyne", 1e-5L},
          {"kgf", kGravity},
          {"lbf", kPoundForce},
          {"ozf", kPoundForce / 16}}},
        {"Pressure",
         {{"Pa", 1},
          {"N/m\xB2", 1},
          {"dyne/cm\xB2", 0.1L},
          {"bar", 1e5L},
          {"atm", kAtmosphere},
          {"kg/cm\xB2", kGravity * 1e4L},
          {"lb/in\xB2", kPoundForce / (kInch * kInch)},
          {"lb/ft\xB2", kPoundForce / (kFoot * kFoot)},
          {"mmHg", kMillimetreOfMercury},
          {"torr", kMillimetreOfMercury}}},
        {"Energy",
         {{"J", 1},
          {"Nm", 1},
          {"cal", kCalorie},
          {"Btu", kBtu},
          {"W*hour", kHour},
          {"HP*hour", kHorsepower * kHour},
          {"lbf*ft", kPoundForce * kFoot},
          {"ft*lb", kPoundForce * kFoot}}},
        {"Power",
         {{"W", 1},
          {"J/s", 1},
          {"cal/s", kCalorie},
          {"Btu/hour", kBtu / kHour},
          {"HP", kHorsepower},
          {"ft*lb/s", kPoundForce * kFoot}}},
        {"Density",
         {{"kg/m\xB3", 1},
          {"lb/ft\xB3", kPound / (kFoot * kFoot * kFoot)},
          {"lb/in\xB3", kPound / (kInch * kInch * kInch)},
          {"oz/gallon", kPound / 16 / kGallon},
          {"slug/ft\xB3", kSlug / (kFoot * kFoot * kFoot)}}},
    };
    return units;
}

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
    int rows = 0;
    for (const Category& category : ConversionCategories().subspan(1)) {
        const UnitSizes& sizes = UnitsByCategory().at(category.name);
        for (std::string_view row : RowsOf(CatalogConversions(), category.rows)) {
            SCOPED_TRACE(row);
            ++rows;
            const RowUnits units = ExtractRowUnits(row);
            const auto from =
                sizes.find(std::string_view(units.from).substr(1, units.from.size() - 2));
            const auto to = sizes.find(std::string_view(units.to).substr(1, units.to.size() - 2));
            ASSERT_NE(from, sizes.end()) << "no size for " << units.from;
            ASSERT_NE(to, sizes.end()) << "no size for " << units.to;
            const long double ratio = from->second / to->second;
            const ShownFactor shown = ReadFactor(ExtractRowNumber(row));
            const long double error = std::fabs(shown.value - ratio);
            const long double margin = ratio * 1e-17L;
            if (error <= margin)
                continue;  // exact
            EXPECT_GE(shown.digits, 6) << "ratio " << Digits(ratio);
            EXPECT_LT(error, shown.halfStep - margin) << "ratio " << Digits(ratio);
        }
    }
    EXPECT_EQ(rows, 318);
}

}  // namespace
}  // namespace numora
