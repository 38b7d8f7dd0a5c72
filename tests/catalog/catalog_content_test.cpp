/*
 * Checks the built-in tables of functions, constants and conversions, together with the category
 * lists that cut each table into runs of rows. A category gives its rows as a first index and a
 * count, so the tests show that the runs cover a table without gap or overlap, then reach rows
 * through RowsOf and compare their text. Rows are plain text, so the numeric checks take the
 * number out with ExtractRowNumber and read it with ParseNumber, with a point as the separator.
 * Those values are then held against each other: constants through physical relations, conversions
 * through their opposite directions.
 */
#include "catalog/catalog_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/catalog_rows.h"
#include "engine/number_text.h"

namespace numora {
namespace {

// The runs of every choice but "All", in table order: they must tile the whole table.
void ExpectRunsTile(std::span<const Category> choices, std::size_t tableSize) {
    ASSERT_EQ(choices[0].name, "All");
    EXPECT_EQ(choices[0].rows.first, 0u);
    EXPECT_EQ(choices[0].rows.count, tableSize);
    std::vector<RowRun> runs;
    for (const Category& choice : choices.subspan(1))
        runs.push_back(choice.rows);
    // Choices come in the order of their names, which need not be the table's: "Acceleration"
    // leads the conversions but starts at row 166. Sorting by first row lets one pass check the
    // tiling.
    std::sort(runs.begin(), runs.end(), [](RowRun a, RowRun b) { return a.first < b.first; });
    // The first row no run has covered yet. A gap makes the following run start above it, an
    // overlap below it.
    std::size_t next = 0;
    for (const RowRun& run : runs) {
        EXPECT_EQ(run.first, next);
        // An empty run would pass the check on its start without moving next, so it is ruled out
        // separately.
        EXPECT_GT(run.count, 0u);
        next = run.first + run.count;
    }
    // Without this, rows after the last run could belong to no category unnoticed.
    EXPECT_EQ(next, tableSize);
}

// The views point at the names the categories hold and are valid only as long as those are.
std::vector<std::string_view> Names(std::span<const Category> choices) {
    std::vector<std::string_view> names;
    for (const Category& choice : choices)
        names.push_back(choice.name);
    return names;
}

TEST(CatalogContent, FunctionGroupsHoldEachOfTheEntriesOnce) {
    EXPECT_EQ(Names(FunctionCategories()),
              (std::vector<std::string_view>{"All", "Base", "Hyperbolic", "Number", "Probability",
                                             "Trigonometry"}));
    ASSERT_EQ(CatalogFunctions().size(), 35u);
    ExpectRunsTile(FunctionCategories(), 35);
    // A set drops repeats, so it reaches 35 only if no two entries show the same text. With the
    // tiling above, each entry is then in exactly one group.
    std::set<std::string_view> distinct;
    for (const CatalogFunction& entry : CatalogFunctions())
        distinct.insert(entry.shown);
    EXPECT_EQ(distinct.size(), 35u);
    // Index 3 is "Number", as "All" is 0. This is its fourth row in table order; the sorted list
    // shown to the user puts the same entry first.
    EXPECT_EQ(RowsOf(CatalogFunctions(), FunctionCategories()[3].rows)[3].shown, "\xB2");
}

TEST(CatalogContent, ConstantsAreMathematicalThenPhysical) {
    EXPECT_EQ(
        Names(ConstantCategories()),
        (std::vector<std::string_view>{"All", "Mathematical constants", "Physical constants"}));
    ASSERT_EQ(CatalogConstants().size(), 28u);
    ExpectRunsTile(ConstantCategories(), 28);
    // Four mathematical rows take indices 0 to 3, so index 4 below is the first physical row and
    // 27 the last of the 28.
    EXPECT_EQ(ConstantCategories()[1].rows.count, 4u);
    EXPECT_EQ(CatalogConstants()[4].description, "Speed of light in vacuum.");
    EXPECT_EQ(CatalogConstants()[27].description, "Number of Avogadro.");
}

TEST(CatalogContent, EveryConstantRowGivesANumberAndHasADescription) {
    for (const CatalogConstant& constant : CatalogConstants()) {
        // Adds the row's text to a failure, which would otherwise not tell which pass of the loop
        // it came from.
        SCOPED_TRACE(constant.row);
        EXPECT_NO_THROW(ParseNumber(ExtractRowNumber(constant.row), '.'));
        EXPECT_TRUE(constant.row.ends_with("]"));
        EXPECT_TRUE(constant.description.ends_with("."));
    }
}

// The physical rows in full: CODATA 2018's values in the rows' units, the earth's and moon's
// masses from their gravitational constants.
TEST(CatalogContent, PhysicalConstantsShowCodata2018sDigits) {
    // Whole texts are compared, not values, so a dropped closing zero, as in 6.67430E-11, or a
    // changed unit fails too. The order is the table's.
    const std::string_view expected[] = {
        "c = 2.99792458E8 [m/s]",
        "G = 6.67430E-11 [N*m\xB2/kg\xB2]",
        "g = 9.80665 [m/s\xB2]",
        "mT = 5.9722E24 [kg]",
        "mL = 7.3458E22 [kg]",
        "mp = 1.67262192369E-24 [g]",
        "mn = 1.67492749804E-24 [g]",
        "me = 9.1093837015E-28 [g]",
        "e = 1.602176634E-19 [C]",
        "re = 2.8179403262E-13 [cm]",
        "rb = 5.29177210903E-9 [cm]",
        "le = 3.8615926796E-11 [cm]",
        "lp = 2.10308910336E-14 [cm]",
        "\xB5"
        "b = 9.2740100783E-24 [J/T]",
        "\xB5N = 5.0507837461E-27 [J/T]",
        "\xB5p = 1.41060679736E-26 [J/T]",
        "k = 1.380649E-23 [J/K]",
        "h = 6.62607015E-34 [J*s]",
        "Rd = 1.0973731568160E5 [1/cm]",
        "F = 96485.3321233100184 [C/mol]",
        "R = 8.31446261815324 [J/(K*mol)]",
        "s = 5.67037441918443E-8 [W/(m\xB2*K^4)]",
        "Vo = 22413.96954501413774 [cm\xB3/mol]",
        "N = 6.02214076E23 [1/mol]",
    };
    const auto physical = RowsOf(CatalogConstants(), ConstantCategories()[2].rows);
    // Stops the test on a differing length, since the loop below indexes both sequences with the
    // same i.
    ASSERT_EQ(physical.size(), std::size(expected));
    for (std::size_t i = 0; i < physical.size(); ++i)
        EXPECT_EQ(physical[i].row, expected[i]);
}

// The value of the physical row whose symbol is given.
long double PhysicalValue(std::string_view symbol) {
    for (const CatalogConstant& constant :
         RowsOf(CatalogConstants(), ConstantCategories()[2].rows)) {
        // The " = " makes the symbol match whole: "R" alone would also fit the row of "Rd", which
        // comes earlier in the table. Case counts, as "G" and "g" are different rows.
        if (constant.row.starts_with(std::string(symbol) + " = "))
            return ParseNumber(ExtractRowNumber(constant.row), '.');
    }
    // A function that returns a value cannot use the ASSERT macros, so the failure is recorded and
    // a zero is returned to let the test run on.
    ADD_FAILURE() << "no row " << symbol;
    return 0;
}

// The derived values agree with those they come from, which catches a digit copied wrong from a
// source and a slip in a unit: the exact ones to the digits they show, the earth's and moon's
// masses to their five, and the measured ones with CODATA's relations between them (h/2pi, the
// fine-structure constant le/rb) to well inside their digits.
TEST(CatalogContent, PhysicalConstantsAgreeWithTheRelationsBetweenThem) {
    constexpr long double kPi = 3.14159265358979323846264338327950288L;
    const auto v = PhysicalValue;
    const long double hbar = v("h") / (2 * kPi);
    // The rows give these masses in grams, while the formulas below work in SI units.
    const long double meKg = v("me") / 1000;
    const long double mpKg = v("mp") / 1000;
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one. "\xB5N" needs no split.
    const long double bohrMagneton =
        v("\xB5"
          "b");
    struct Relation {
        const char* name;
        long double computed;
        long double shown;
        // The tightest value used, 1e-18, needs a long double wider than a double: the x87
        // format's step at 1 is about 1.1E-19.
        long double tolerance;  // relative
    };
    // Results come out in SI units and are scaled to the row's: 1e6 turns m\xB3 into cm\xB3 for
    // Vo, 100 turns m into cm for le and lp. The masses get 1e-5 because their rows are rounded to
    // five digits: 3.986004418E14 / 6.67430E-11 is about 5.97217E24, against 5.9722E24 shown.
    const Relation relations[] = {
        {"F = e N", v("e") * v("N"), v("F"), 1e-18L},
        {"R = k N", v("k") * v("N"), v("R"), 1e-18L},
        {"s = 2 pi^5 k^4 / (15 h^3 c^2)",
         2 * std::pow(kPi, 5) * std::pow(v("k"), 4) /
             (15 * std::pow(v("h"), 3) * std::pow(v("c"), 2)),
         v("s"), 1e-15L},
        {"Vo = R T / p", v("R") * 273.15L / 101325 * 1e6L, v("Vo"), 1e-18L},
        {"mT = GM / G", 3.986004418E14L / v("G"), v("mT"), 1e-5L},
        {"mL = GM / G", 4.9028000661E12L / v("G"), v("mL"), 1e-5L},
        {"Bohr magneton = e hbar / 2 me", v("e") * hbar / (2 * meKg), bohrMagneton, 1e-10L},
        {"nuclear magneton = e hbar / 2 mp", v("e") * hbar / (2 * mpKg), v("\xB5N"), 1e-10L},
        {"le = hbar / me c", hbar / (meKg * v("c")) * 100, v("le"), 1e-10L},
        {"lp = hbar / mp c", hbar / (mpKg * v("c")) * 100, v("lp"), 1e-10L},
        {"re rb = le^2", v("re") * v("rb"), v("le") * v("le"), 1e-10L},
        {"Rd = le / 4 pi rb^2", v("le") / (4 * kPi * v("rb") * v("rb")), v("Rd"), 1e-10L},
    };
    for (const Relation& relation : relations)
        EXPECT_LE(std::fabs(relation.computed / relation.shown - 1), relation.tolerance)
            << relation.name;
}

TEST(CatalogContent, ConversionCategoriesAreAlphabeticalRunsInTableOrder) {
    EXPECT_EQ(Names(ConversionCategories()),
              (std::vector<std::string_view>{"All", "Acceleration", "Angle", "Area", "Density",
                                             "Energy", "Force", "Length", "Mass", "Power",
                                             "Pressure", "Speed", "Time", "Volume"}));
    ASSERT_EQ(CatalogConversions().size(), 318u);
    ExpectRunsTile(ConversionCategories(), 318);

    struct Run {
        std::string_view name;
        std::size_t position;  // the category's first row, counted from 1
        std::string_view firstRow;
    };
    // Listed in table order, so the difference of two neighbouring positions is a category's
    // length: Length has 31 - 1 = 30 rows.
    const Run runs[] = {
        {"Length", 1, "1 [m] = 100 [cm]"},
        {"Area", 31, "1 [m\xB2] = 10000 [cm\xB2]"},
        {"Volume", 87, "1 [m\xB3] = 1000000 [cm\xB3]"},
        {"Time", 117, "1 [min] = 60 [s]"},
        {"Angle", 127, "1 [\xB0] = 0.0174532925199 [rad]"},
        {"Speed", 148, "1 [m/s] = 100 [cm/s]"},
        {"Acceleration", 166, "1 [m/s\xB2] = 100 [cm/s\xB2]"},
        {"Mass", 178, "1 [g] = 0.001 [kg]"},
        {"Force", 209, "1 [N] = 0.101972 [kgf]"},
        {"Pressure", 229, "1 [Pa] = 1 [N/m\xB2]"},
        {"Energy", 272, "1 [J] = 1 [Nm]"},
        {"Power", 290, "1 [W] = 1 [J/s]"},
        {"Density", 303, "1 [kg/m\xB3] = 0.06242796 [lb/ft\xB3]"},
    };
    for (const Run& run : runs) {
        // Looked up by name because the choices are alphabetical. The iterators come from separate
        // calls, so ConversionCategories() must give the same sequence each time.
        const auto category =
            std::find_if(ConversionCategories().begin(), ConversionCategories().end(),
                         [&run](const Category& choice) { return choice.name == run.name; });
        ASSERT_NE(category, ConversionCategories().end()) << run.name;
        // RowRun counts from 0, the positions above from 1.
        EXPECT_EQ(category->rows.first + 1, run.position) << run.name;
        EXPECT_EQ(RowsOf(CatalogConversions(), category->rows)[0], run.firstRow);
    }
    EXPECT_EQ(CatalogConversions()[317], "1 [slug/ft\xB3] = 68.8167 [oz/gallon]");
}

// "1 [from] = factor [to]": single blanks, units without blanks or brackets, an unsigned factor.
bool HasConversionLayout(std::string_view row) {
    const auto unitOk = [](std::string_view unit) {
        return !unit.empty() && unit.find_first_of(" []=") == unit.npos;
    };
    if (!row.starts_with("1 ["))
        return false;
    // In "1 [m] = 100 [cm]" this finds index 4, so the unit is the one character from index 3 and
    // the rest, four further on, is "100 [cm]". The prefix check above keeps fromEnd at 3 or more,
    // so the subtraction cannot wrap.
    const std::size_t fromEnd = row.find("] = ");
    if (fromEnd == row.npos || !unitOk(row.substr(3, fromEnd - 3)))
        return false;
    const std::string_view rest = row.substr(fromEnd + 4);
    const std::size_t factorEnd = rest.find(" [");
    if (factorEnd == rest.npos || !rest.ends_with("]"))
        return false;
    // With rest "100 [cm]", factorEnd is 3 and the second unit is the 8 - 3 - 3 = 2 characters
    // from index 5, "cm". The minus sign is let through for exponents; the digit required in front
    // keeps the factor itself unsigned.
    const std::string_view factor = rest.substr(0, factorEnd);
    return !factor.empty() && factor.find_first_not_of("0123456789.E-") == factor.npos &&
           std::isdigit(static_cast<unsigned char>(factor[0])) &&
           unitOk(rest.substr(factorEnd + 2, rest.size() - factorEnd - 3));
}

// A factor and the one of the opposite direction multiply to one within the rows' rounding, which
// catches digits swapped in either.
TEST(CatalogContent, OppositeConversionsAgree) {
    // Keyed by the labels (from, to), so the opposite direction is found by swapping the two.
    std::map<std::pair<std::string, std::string>, long double> factors;
    for (std::string_view row : CatalogConversions()) {
        const RowUnits units = ExtractRowUnits(row);
        factors[{units.from, units.to}] = ParseNumber(ExtractRowNumber(row), '.');
    }
    int pairs = 0;
    for (const auto& [units, factor] : factors) {
        const auto opposite = factors.find({units.second, units.first});
        if (opposite == factors.end())
            continue;
        // A conversion given both ways is met once from each side and so counts twice.
        ++pairs;
        // For example, 0.0006213712 mi to the metre times 1609.344 m to the mile gives about
        // 1.00000001.
        EXPECT_NEAR(static_cast<double>(factor * opposite->second), 1.0, 5e-4)
            << units.first << " " << units.second;
    }
    // Keeps the test from passing with nothing compared, as it would if the labels of opposite
    // rows stopped matching.
    EXPECT_GT(pairs, 200);
}

TEST(CatalogContent, EveryConversionRowReadsBack) {
    for (std::string_view row : CatalogConversions()) {
        SCOPED_TRACE(row);
        // Checked before the row is taken apart, so that the steps below work on a known layout;
        // the test ends at the first row that breaks it.
        ASSERT_TRUE(HasConversionLayout(row));
        const std::string factorText = ExtractRowNumber(row);
        const long double factor = ParseNumber(factorText, '.');
        EXPECT_GT(factor, 0);
        EXPECT_TRUE(std::isfinite(factor));
        const RowUnits units = ExtractRowUnits(row);
        // Putting the row together again from its extracted parts shows that nothing was lost. The
        // labels bring their own brackets.
        EXPECT_EQ("1 " + units.from + " = " + factorText + " " + units.to, row);
    }
}

}  // namespace
}  // namespace numora
