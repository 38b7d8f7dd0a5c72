/*
 * Checks how color text becomes a number and how a name finds its palette entry. Both sides share
 * one layout, blue in the high byte and red in the low one. Text lookup ignores case and also
 * takes integers, while palette lookup wants the exact identifier.
 */
#include "settings/color_text.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "settings/palette.h"
#include "tests/settings/error_of.h"

namespace numora {
namespace {

TEST(ColorText, NamesAndIntegers) {
    const struct {
        const char* text;
        uint32_t expected;
    } cases[] = {
        {"clBlack", 0x000000},   {"clblue", 0xFF0000},       {"CLSKYBLUE", 0xF0CAA6},
        {"clWhite", 0xFFFFFF},   {"clMoneyGreen", 0xC0DCC0}, {"clCream", 0xF0FBFF},
        {"clMedGray", 0xA4A0A0}, {"$000000FF", 0x0000FF},    {"0x00FF00", 0x00FF00},
        {"255", 0x0000FF},       {" 65280", 0x00FF00},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorValueOf(c.text), c.expected) << c.text;
}

TEST(ColorText, AnythingElseIsAConversionErrorNamingTheText) {
    // A blank behind the name is refused, though " 65280" above passes with one in front.
    for (const std::string text : {"Reddish", "", "clRed ", "Red", "#FF0000"}) {
        EXPECT_EQ(ErrorOf<ConversionError>([&] { ColorValueOf(text); }),
                  "'" + text + "' is not a valid integer value");
    }
}

TEST(Palette, SearchIsExactOverTheFirstFifteenEntries) {
    EXPECT_EQ(PaletteIndexOf("clBlack"), 0);
    EXPECT_EQ(PaletteIndexOf("clAqua"), 14);
    // "clSkyBlue" is entry 15, just past the searched range, so even its exact name gives the
    // fallback.
    for (const char* text : {"clblack", "clSkyBlue", "clWhite", "", "Black"}) {
        EXPECT_EQ(PaletteIndexOf(text), kPaletteFallback) << text;
    }
    for (const PaletteColor& color : kColorPalette) {
        EXPECT_EQ(color.identifier, "cl" + std::string(color.name));
    }
}

TEST(Palette, ValuesAreBlueGreenRed) {
    // 0xF0CAA6 splits into F0 = 240, CA = 202 and A6 = 166.
    const Rgb skyBlue = RgbOf(kColorPalette[15].value);
    EXPECT_EQ(skyBlue.red, 166);
    EXPECT_EQ(skyBlue.green, 202);
    EXPECT_EQ(skyBlue.blue, 240);
}

}  // namespace
}  // namespace numora
