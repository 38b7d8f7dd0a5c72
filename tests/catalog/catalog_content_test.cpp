#include "catalog/catalog_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    std::sort(runs.begin(), runs.end(), [](RowRun a, RowRun b) { return a.first < b.first; });
    std::size_t next = 0;
    for (const RowRun& run : runs) {
        EXPECT_EQ(run.first, next);
        EXPECT_GT(run.count, 0u);
        next = run.first + run.count;
    }
    EXPECT_EQ(next, tableSize);
}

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
    std::set<std::string_view> distinct;
    for (const CatalogFunction& entry : CatalogFunctions())
        distinct.insert(entry.shown);
    EXPECT_EQ(distinct.size(), 35u);
    EXPECT_EQ(RowsOf(CatalogFunctions(), FunctionCategories()[3].rows)[3].shown, "\xB2");
}

TEST(CatalogContent, ConstantsAreMathematicalThenPhysical) {
    EXPECT_EQ(
        Names(ConstantCategories()),
        (std::vector<std::string_view>{"All", "Mathematical constants", "Physical constants"}));
    ASSERT_EQ(CatalogConstants().size(), 28u);
    ExpectRunsTile(ConstantCategories(), 28);
    EXPECT_EQ(ConstantCategories()[1].rows.count, 4u);
    EXPECT_EQ(CatalogConstants()[4].row, "c = 2.99792458E8 [m/s]");
    EXPECT_EQ(CatalogConstants()[4].description, "Speed of light in vacuum.");
    EXPECT_EQ(CatalogConstants()[17].row,
              "\xB5"
              "b = 9.274E-24 [J/T]");
    EXPECT_EQ(CatalogConstants()[27].description, "Number of Avogadro.");
}

TEST(CatalogContent, EveryConstantRowGivesANumberAndHasADescription) {
    for (const CatalogConstant& constant : CatalogConstants()) {
        SCOPED_TRACE(constant.row);
        EXPECT_NO_THROW(ParseNumber(ExtractRowNumber(constant.row), '.'));
        EXPECT_TRUE(constant.row.ends_with("]"));
        EXPECT_TRUE(constant.description.ends_with("."));
    }
}

// The physical constants at the digits shown, as CODATA 2018 gives them, with SI units.
TEST(CatalogContent, ConstantsFollowCodata2018) {
    struct Row {
        std::size_t index;
        std::string_view row;
        std::string_view description;
    };
    const Row rows[] = {
        {3, "gr = 1.6180339887499 [1]", "Golden Ratio."},
        {5, "G = 6.674E-11 [N*m\xB2/kg\xB2]", "Constant of gravitation."},
        {7, "mT = 5.972E24 [kg]", "Mass of the earth."},
        {8, "mL = 7.346E22 [kg]", "Mass of the moon."},
        {9, "mp = 1.673E-24 [g]", "Mass of the proton at rest."},
        {15, "le = 3.862E-11 [cm]", "Reduced Compton wavelength of the electron."},
        {16, "lp = 2.103E-14 [cm]", "Reduced Compton wavelength of the proton."},
        {18, "\xB5N = 5.051E-27 [J/T]", "Nuclear magneton."},
        {19, "\xB5p = 1.411E-26 [J/T]", "Magnetic moment of the proton."},
        {20, "k = 1.381E-23 [J/K]", "Boltzmann constant."},
        {23, "F = 9.649E4 [C/mol]", "Faraday constant."},
        {24, "R = 8.314 [J/(K*mol)]", "Gas constant."},
        {25, "s = 5.670E-8 [W/(m\xB2*K^4)]", "Stefan-Boltzmann constant."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CatalogConstants()[row.index].row, row.row);
        EXPECT_EQ(CatalogConstants()[row.index].description, row.description);
    }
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
        const auto category =
            std::find_if(ConversionCategories().begin(), ConversionCategories().end(),
                         [&run](const Category& choice) { return choice.name == run.name; });
        ASSERT_NE(category, ConversionCategories().end()) << run.name;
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
    const std::size_t fromEnd = row.find("] = ");
    if (fromEnd == row.npos || !unitOk(row.substr(3, fromEnd - 3)))
        return false;
    const std::string_view rest = row.substr(fromEnd + 4);
    const std::size_t factorEnd = rest.find(" [");
    if (factorEnd == rest.npos || !rest.ends_with("]"))
        return false;
    const std::string_view factor = rest.substr(0, factorEnd);
    return !factor.empty() && factor.find_first_not_of("0123456789.E-") == factor.npos &&
           std::isdigit(static_cast<unsigned char>(factor[0])) &&
           unitOk(rest.substr(factorEnd + 2, rest.size() - factorEnd - 3));
}

// A factor and the one of the opposite direction multiply to one within the rows' rounding, which
// catches digits swapped in either.
TEST(CatalogContent, OppositeConversionsAgree) {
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
        ++pairs;
        EXPECT_NEAR(static_cast<double>(factor * opposite->second), 1.0, 5e-4)
            << units.first << " " << units.second;
    }
    EXPECT_GT(pairs, 200);
}

TEST(CatalogContent, EveryConversionRowReadsBack) {
    for (std::string_view row : CatalogConversions()) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(HasConversionLayout(row));
        const std::string factorText = ExtractRowNumber(row);
        const long double factor = ParseNumber(factorText, '.');
        EXPECT_GT(factor, 0);
        EXPECT_TRUE(std::isfinite(factor));
        const RowUnits units = ExtractRowUnits(row);
        EXPECT_EQ("1 " + units.from + " = " + factorText + " " + units.to, row);
    }
}

}  // namespace
}  // namespace numora
