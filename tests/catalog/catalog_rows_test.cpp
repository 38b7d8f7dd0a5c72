/*
 * Checks the functions that take a row such as "1 [m] = 100 [cm]" apart into number and unit
 * labels, and those that write its number with the user's decimal separator. They work on text
 * alone, so digits and exponents come out as the row has them.
 */
#include "catalog/catalog_rows.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

// The number is the one after the equals sign, not the leading 1 of a conversion row. A row
// without an equals sign gives an empty text rather than an error.
TEST(ExtractRowNumber, ReadsTheNumberOfConstantAndConversionRows) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"pi = 3.1415926535898 [1]", "3.1415926535898"},
        {"c = 2.99792458E8 [m/s]", "2.99792458E8"},
        {"\xB5"
         "b = 9.2740100783E-24 [J/T]",
         "9.2740100783E-24"},
        {"1 [m] = 100 [cm]", "100"},
        {"1 [mi/hour*s] = 44.704 [cm/s\xB2]", "44.704"},
        {"1 [year] = 3.1556736E7 [s]", "3.1556736E7"},
        {"", ""},
        {"no equals sign", ""},
    };
    for (const auto& [row, number] : cases)
        EXPECT_EQ(ExtractRowNumber(row), number) << row;
}

// The labels keep their brackets, and an empty row gives two empty labels.
TEST(ExtractRowUnits, ReadsBothBracketedLabels) {
    EXPECT_EQ(ExtractRowUnits("1 [mi/hour*s] = 44.704 [cm/s\xB2]"),
              (RowUnits{"[mi/hour*s]", "[cm/s\xB2]"}));
    EXPECT_EQ(ExtractRowUnits("1 [m] = 100 [cm]"), (RowUnits{"[m]", "[cm]"}));
    EXPECT_EQ(ExtractRowUnits(""), RowUnits{});
}

TEST(LocalizedRowNumber, WritesTheTablesPointAsTheSeparator) {
    EXPECT_EQ(LocalizedRowNumber("pi = 3.1415926535898 [1]", '.'), "3.1415926535898");
    EXPECT_EQ(LocalizedRowNumber("pi = 3.1415926535898 [1]", ','), "3,1415926535898");
    EXPECT_EQ(LocalizedRowNumber("1 [cm] = 6.213712E-6 [mi]", ','), "6,213712E-6");
    EXPECT_EQ(LocalizedRowNumber("1 [m] = 100 [cm]", ','), "100");
    EXPECT_EQ(LocalizedRowNumber("", ','), "");
}

TEST(LocalizedRow, WritesOnlyTheNumbersPointAsTheSeparator) {
    // The point in "[a.b]" must survive: only the number is rewritten, not every point in the row.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1 [m] = 39.37008 [in]", "1 [m] = 39,37008 [in]"},
        {"1 [cm] = 6.213712E-6 [mi]", "1 [cm] = 6,213712E-6 [mi]"},
        {"pi = 3.1415926535898 [1]", "pi = 3,1415926535898 [1]"},
        {"1 [m] = 100 [cm]", "1 [m] = 100 [cm]"},
        {"x = 1.5 [a.b]", "x = 1,5 [a.b]"},
        {"", ""},
    };
    for (const auto& [row, shown] : cases)
        EXPECT_EQ(LocalizedRow(row, ','), shown) << row;
    // With a point as separator the row comes back unchanged.
    EXPECT_EQ(LocalizedRow("1 [m] = 39.37008 [in]", '.'), "1 [m] = 39.37008 [in]");
}

}  // namespace
}  // namespace numora
