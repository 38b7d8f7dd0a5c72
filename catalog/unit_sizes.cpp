/*
 * Works out the factor of a conversion row from the sizes of its two units instead of from the
 * rounded number in the row. The row's index leads to its category, the category to a table of
 * sizes, and the row's two labels to the sizes to divide. The category names and unit labels
 * therefore have to match those of the conversion catalog byte for byte. Inside a category the
 * sizes share one base unit, which cancels out in the ratio.
 */
#include "catalog/unit_sizes.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <string_view>

#include "catalog/catalog_content.h"
#include "catalog/catalog_rows.h"

namespace numora {
namespace {

// Sizes in SI units, exact where the unit is defined exactly.
constexpr long double kInch = 0.0254L;  // m, the international inch
constexpr long double kFoot = 12 * kInch;
constexpr long double kYard = 3 * kFoot;
constexpr long double kMile = 5280 * kFoot;
// 231 cubic inches, about 0.00378541 m³.
constexpr long double kGallon = 231 * kInch * kInch * kInch;  // m³, the US gallon
constexpr long double kPound = 0.45359237L;                   // kg, the international pound
constexpr long double kGravity = 9.80665L;                    // m/s², standard gravity
constexpr long double kPoundForce = kPound * kGravity;        // N
// About 4.44822 N / 0.3048 m/s², which is 14.5939 kg.
constexpr long double kSlug = kPoundForce / kFoot;            // kg: a pound-force moves it 1 ft/s²
constexpr long double kCalorie = 4.1868L;                     // J, the International Table calorie
// J: the International Table calorie per gram and kelvin, for a pound and a degree Fahrenheit.
constexpr long double kBtu = kCalorie * 1000 * kPound * 5 / 9;
// 550 foot-pounds of force per second, about 745.7 W.
constexpr long double kHorsepower = 550 * kFoot * kPoundForce;  // W, mechanical
constexpr long double kHour = 3600;                             // s
constexpr long double kDay = 24 * kHour;
// A year of 365.24 days, 31556736 s; the conversions from and to "year" rest on this length.
constexpr long double kYear = 365.24L * kDay;
constexpr long double kAtmosphere = 101325;                      // Pa
constexpr long double kMillimetreOfMercury = kAtmosphere / 760;  // Pa, the same as the torr
constexpr long double kPi = std::numbers::pi_v<long double>;

using UnitSizes = std::map<std::string_view, long double>;

// The units of each category by their labels; "min" and "s" are of arc under Angle.
const std::map<std::string_view, UnitSizes>& UnitsByCategory() {
    // Built once, on the first call, and kept, so the references handed out stay valid. The sizes
    // are grouped by category because a label alone is ambiguous: "min" is 60 under Time but pi /
    // 10800 under Angle. A new unit needs its size in the base unit of its category, the one with
    // size 1.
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

// The category whose run of rows holds index.
std::string_view CategoryOf(std::size_t index) {
    // Leaves out the leading "All", whose run holds the rows of every category and would be found
    // first. The index must lie in one of the remaining runs, as the category found is read
    // straight away.
    const std::span<const Category> categories = ConversionCategories().subspan(1);
    const auto holder =
        std::find_if(categories.begin(), categories.end(), [index](const Category& c) {
            return index >= c.rows.first && index < c.rows.first + c.rows.count;
        });
    return holder->name;
}

// A unit's size by its label, brackets included.
long double SizeOf(const UnitSizes& sizes, std::string_view label) {
    // Drops the first and last character, so "[cm]" is looked up as "cm". The label must therefore
    // end with its bracket, which for a row's second unit means that nothing may follow it in the
    // row. A label that the category does not list makes at() throw std::out_of_range.
    return sizes.at(label.substr(1, label.size() - 2));
}

}  // namespace

// Dividing the first size by the second gives the factor from the first unit to the second: from
// "[ft]" to "[in]" it is 0.3048 / 0.0254 = 12. The number written in the row is not read, so a
// change to it alters what the list shows but not what the converter calculates.
long double ExactConversionFactor(std::size_t index) {
    const UnitSizes& sizes = UnitsByCategory().at(CategoryOf(index));
    const RowUnits units = ExtractRowUnits(CatalogConversions()[index]);
    return SizeOf(sizes, units.from) / SizeOf(sizes, units.to);
}

}  // namespace numora
