#include "catalog/converter.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace numora {
namespace {

constexpr std::string_view kMetre = "1 [m] = 100 [cm]";
constexpr std::string_view kInch = "1 [in] = 2.54 [cm]";

struct Case {
    const char* name;
    ConverterFields before;
    ConverterFocus focus;
    std::string_view row;
    char separator;
    ConverterFields after;
};

TEST(Convert, ConvertsByWhereTheFocusIs) {
    using enum ConverterFocus;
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
        {"lower converts back and forward again",
         {"", "5.08", "", ""},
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
         Elsewhere,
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
        ConverterFields fields = c.before;
        Convert(fields, c.focus, c.row, c.separator);
        EXPECT_EQ(fields, c.after) << c.name;
    }
}

TEST(Convert, AnErrorLeavesWhatTheRunHadDone) {
    ConverterFields fields{"x", "old", "", ""};
    try {
        Convert(fields, ConverterFocus::Upper, kMetre, '.');
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
    }
    EXPECT_EQ(fields, (ConverterFields{"x", "", "[m]", "[cm]"}));

    ConverterFields point{"2.5", "", "", ""};
    EXPECT_THROW(Convert(point, ConverterFocus::Upper, kMetre, ','), ConversionError);

    ConverterFields noRow{"2", "200", "[m]", "[cm]"};
    EXPECT_THROW(Convert(noRow, ConverterFocus::Upper, "", '.'), ConversionError);
    EXPECT_EQ(noRow, (ConverterFields{"2", "", "", ""}));
}

TEST(Convert, AProductBeyondTheRangeOverflows) {
    ConverterFields fields{"1E4931", "", "", ""};
    EXPECT_THROW(Convert(fields, ConverterFocus::Upper, kMetre, '.'), OverflowError);
    EXPECT_EQ(fields.lower, "");
    ConverterFields back{"", "1E4931", "", ""};
    EXPECT_THROW(Convert(back, ConverterFocus::Lower, "1 [m] = 0.01 [hm]", '.'), OverflowError);
}

TEST(SteppedRow, MovesOneRowWithinTheList) {
    struct Step {
        int selected, count, step, expected;
    };
    const Step steps[] = {{3, 10, -1, 2}, {0, 10, -1, 0},   {3, 10, 1, 4}, {9, 10, 1, 9},
                          {-1, 10, 1, 0}, {-1, 10, -1, -1}, {-1, 0, 1, -1}};
    for (const Step& s : steps) {
        EXPECT_EQ(SteppedRow(s.selected, s.count, s.step), s.expected)
            << s.selected << " " << s.count << " " << s.step;
    }
}

}  // namespace
}  // namespace numora
