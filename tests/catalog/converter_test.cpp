/*
 * Checks the converter's logic without a window. Convert edits the given fields in place: it trims
 * both texts, fills in the row's unit labels when there is something to convert, writes the result
 * into the opposite field and returns which field that was. Errors come as exceptions and leave
 * the fields partly changed, which the tests pin down as well. SteppedRow, tested last, moves a
 * list's selection.
 */
#include "catalog/converter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/errors.h"
#include "catalog/catalog_content.h"
#include "engine/blank_trim.h"

namespace numora {
namespace {

// The place of a conversion row in the table.
std::size_t Row(std::string_view text) {
    // A text that is not in the table gives the table's size, which is no valid row, so the texts
    // used here must match the table exactly.
    const std::span<const std::string_view> rows = CatalogConversions();
    return static_cast<std::size_t>(std::find(rows.begin(), rows.end(), text) - rows.begin());
}

// These are set during static initialization, so CatalogConversions() must already be able to give
// its table then.
const std::size_t kMetre = Row("1 [m] = 100 [cm]");
const std::size_t kInch = Row("1 [in] = 2.54 [cm]");

struct Case {
    const char* name;
    ConverterFields before;
    ConverterField from;
    std::size_t row;
    char separator;
    ConverterFields after;
};

TEST(Convert, ConvertsFromTheFieldTheUserWorksIn) {
    using enum ConverterField;
    // Upper multiplies and Lower divides: 5.08 / 2.54 = 2. Lower with an empty lower field falls
    // back to converting the upper one, while Upper with an empty upper field does nothing. The
    // field worked in keeps its text as typed, so "-1.5E3" stays beside "-150000".
    const Case cases[] = {
        {"upper converts forward",
         {"2", "", "", ""},
         Upper,
         kMetre,
         '.',
         {"2", "200", "[m]", "[cm]"}},
        {"upper overwrites the lower result",
         {"5", "7", "[x]", "[y]"},
         Upper,
         kMetre,
         '.',
         {"5", "500", "[m]", "[cm]"}},
        {"factor with a point",
         {"2", "", "", ""},
         Upper,
         kInch,
         '.',
         {"2", "5.08", "[in]", "[cm]"}},
        {"lower converts back and keeps its text",
         {"9", "5.08", "", ""},
         Lower,
         kInch,
         '.',
         {"2", "5.08", "[in]", "[cm]"}},
        {"lower empty converts the upper forward",
         {"3", "", "", ""},
         Lower,
         kMetre,
         '.',
         {"3", "300", "[m]", "[cm]"}},
        {"both fields trimmed",
         {" 2\t", "\n 9 ", "", ""},
         Neither,
         kMetre,
         '.',
         {"2", "9", "", ""}},
        {"empty upper converts nothing",
         {"", "200", "[m]", "[cm]"},
         Upper,
         kMetre,
         '.',
         {"", "200", "[m]", "[cm]"}},
        {"negative and scientific",
         {"-1.5E3", "", "", ""},
         Upper,
         kMetre,
         '.',
         {"-1.5E3", "-150000", "[m]", "[cm]"}},
        {"comma fields, point factor",
         {"2,5", "", "", ""},
         Upper,
         kInch,
         ',',
         {"2,5", "6,35", "[in]", "[cm]"}},
        {"comma lower field",
         {"", "5,08", "", ""},
         Lower,
         kInch,
         ',',
         {"2", "5,08", "[in]", "[cm]"}},
    };
    for (const Case& c : cases) {
        // Convert changes its argument, so it works on a copy and c.before stays available for the
        // comparison below.
        ConverterFields fields = c.before;
        const ConverterField written = Convert(fields, c.from, c.row, c.separator);
        EXPECT_EQ(fields, c.after) << c.name;
        // The field written is the one whose text the run changed beyond trimming.
        const bool upperWritten = fields.upper != std::string(TrimBlanks(c.before.upper));
        const bool lowerWritten = fields.lower != std::string(TrimBlanks(c.before.lower));
        // This inference holds because every case that converts has a result different from the
        // target field's old text.
        EXPECT_EQ(written, upperWritten   ? ConverterField::Upper
                           : lowerWritten ? ConverterField::Lower
                                          : ConverterField::Neither)
            << c.name;
    }
}

TEST(Convert, AnErrorLeavesWhatTheRunHadDone) {
    ConverterFields fields{"x", "old", "", ""};
    try {
        Convert(fields, ConverterField::Upper, kMetre, '.');
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
    }
    // The old result and labels are replaced before the number is read, so a bad input leaves the
    // new labels beside an empty result, not a stale one.
    EXPECT_EQ(fields, (ConverterFields{"x", "", "[m]", "[cm]"}));

    // With a comma as separator, a point is not accepted as one.
    ConverterFields point{"2.5", "", "", ""};
    EXPECT_THROW(Convert(point, ConverterField::Upper, kMetre, ','), ConversionError);

    ConverterFields noRow{"2", "200", "[m]", "[cm]"};
    EXPECT_THROW(Convert(noRow, ConverterField::Upper, std::nullopt, '.'), ConversionError);
    // Without a row the labels are emptied too, but the user's own text stays.
    EXPECT_EQ(noRow, (ConverterFields{"2", "", "", ""}));
}

TEST(Convert, AProductBeyondTheRangeOverflows) {
    // The input itself fits an x87 long double, whose largest value is about 1.19E4932; times 100
    // it would be 1E4933.
    ConverterFields fields{"1E4931", "", "", ""};
    EXPECT_THROW(Convert(fields, ConverterField::Upper, kMetre, '.'), OverflowError);
    EXPECT_EQ(fields.lower, "");
    // Going back divides, and dividing by 0.01 passes the same limit.
    ConverterFields back{"", "1E4931", "", ""};
    EXPECT_THROW(Convert(back, ConverterField::Lower, Row("1 [cm] = 0.01 [m]"), '.'),
                 OverflowError);
}

// The rows show rounded factors; a conversion uses the exact ratio of the two units, both ways.
TEST(Convert, UsesTheExactRatioOfTheUnits) {
    struct Exact {
        std::string_view row;
        std::string upper, lower;
    };
    // The shown factor would not give these results: 0.3048 * 3.28084 is 1.000000032, not 1.
    const Exact cases[] = {
        {"1 [m] = 3.28084 [ft]", "0.3048", "1"},
        {"1 [m] = 0.0006213712 [mi]", "1609.344", "1"},
        {"1 [m] = 0.0006213712 [mi]", "8046.72", "5"},
        {"1 [ft] = 0.0001893939 [mi]", "5280", "1"},
        {"1 [lb] = 0.4535924 [kg]", "1", "0.45359237"},
        {"1 [in] = 0.08333333 [ft]", "36", "3"},
    };
    for (const Exact& c : cases) {
        ConverterFields forward{c.upper, "", "", ""};
        EXPECT_EQ(Convert(forward, ConverterField::Upper, Row(c.row), '.'), ConverterField::Lower);
        EXPECT_EQ(forward.lower, c.lower) << c.row << " from " << c.upper;
        // The same pair is run the other way, so the exact ratio must bring back the starting
        // text.
        ConverterFields backward{"", c.lower, "", ""};
        EXPECT_EQ(Convert(backward, ConverterField::Lower, Row(c.row), '.'), ConverterField::Upper);
        EXPECT_EQ(backward.upper, c.upper) << c.row << " from " << c.lower;
    }
}

TEST(SteppedRow, MovesOneRowWithinTheList) {
    struct Step {
        int selected, count, step, expected;
    };
    // A step past either end stays on the end row. A selection of -1 means none: a step down then
    // picks row 0, while a step up, or an empty list, leaves it at -1.
    const Step steps[] = {{3, 10, -1, 2}, {0, 10, -1, 0},   {3, 10, 1, 4}, {9, 10, 1, 9},
                          {-1, 10, 1, 0}, {-1, 10, -1, -1}, {-1, 0, 1, -1}};
    for (const Step& s : steps) {
        EXPECT_EQ(SteppedRow(s.selected, s.count, s.step), s.expected)
            << s.selected << " " << s.count << " " << s.step;
    }
}

}  // namespace
}  // namespace numora
