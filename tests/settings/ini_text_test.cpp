/*
 * Checks reading and writing of INI text held in memory, with no file involved. The readers look
 * up a section and key and fall back to a given default. WithIniValue returns a new text with one
 * value set, compared here byte for byte, so spacing, comments and line ends count too. The last
 * test chains writes and hands the result back to the readers.
 */
#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include "tests/support/new_line_endings.h"

namespace numora {
namespace {

using namespace std::string_literals;

// Blanks around a value are dropped before a matching pair of quotes is, so the spaces inside
// '...' survive. A quote without its partner stays part of the value. An empty value still counts
// as present and gives "", while the missing key gives Degree.
TEST(IniRead, TextValues) {
    const std::string text =
        "[Options]\n"
        "Angle=  Radian \t\n"
        "Double=\"quoted\"\n"
        "Single=' both kept inside '\n"
        "Unpaired=\"open\n"
        "Mixed=\"x'\n"
        "Lone=\"\n"
        "Empty=\n"
        "Blank=   \n";
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"Angle", "Radian"},    {"Double", "quoted"}, {"Single", " both kept inside "},
        {"Unpaired", "\"open"}, {"Mixed", "\"x'"},    {"Lone", "\""},
        {"Empty", ""},          {"Blank", ""},        {"Missing", "Degree"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadIniString(text, "Options", c.key, "Degree"), c.expected) << c.key;
    }
}

// None of the valid values equals the default 10, so a 10 shows that the text was rejected. A sign
// may precede the hex mark: -$10 is -16. Hex may fill all 32 bits, so $FFFFFFFF gives -1, but
// decimal 2147483648 is one too large and gives the default.
TEST(IniRead, IntegerValues) {
    const struct {
        const char* value;
        int32_t expected;
    } cases[] = {
        {"12", 12},
        {"abc", 10},
        {"0x0C", 12},
        {"0X1f", 31},
        {"$000000FF", 255},
        {"-7", -7},
        {"+7", 7},
        {"\"14\"", 14},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", 10},
        {"$100000000", 10},
        {"", 10},
        {"12abc", 10},
        {"1 2", 10},
        {"0x", 10},
        {"$", 10},
        {"-", 10},
        {"3.0", 10},
        {"--3", 10},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("[Options]\nDecimals=") + c.value + "\n";
        EXPECT_EQ(ReadIniInteger(text, "Options", "Decimals", 10), c.expected) << c.value;
    }
    EXPECT_EQ(ReadIniInteger("[Options]\n", "Options", "Decimals", 10), 10);
}

TEST(IniRead, NamesIgnoreCaseAndTheFirstOfARepeatedNameCounts) {
    const std::string text =
        "Size=1\n"
        "[ font ]\r\n"
        "  SIZE = 12\r\n"
        "size=13\r\n"
        "[Font]\r\n"
        "Color=clRed\r\n"
        "[History Font]\r\n"
        "Size=8";
    // Size=1 stands before any header and so belongs to no section. Of the two sizes under [ font
    // ], 12 comes first and wins over 13.
    EXPECT_EQ(ReadIniInteger(text, "Font", "Size", 9), 12);
    // Color stands in the second [Font]; the search ends with the first section of that name, so
    // the default comes back.
    EXPECT_EQ(ReadIniString(text, "Font", "Color", "clBlack"), "clBlack");
    EXPECT_EQ(ReadIniInteger(text, "history font", "size", 9), 8);
    EXPECT_EQ(ReadIniInteger(text, "Result Font", "Size", 9), 9);
}

TEST(IniRead, JunkAroundTheValuesDoesNotStopTheReading) {
    // The s suffix keeps the text from ending at its leading NUL. The unclosed [Options must not
    // count as a header: as the first section of that name it would hide Decimals=15 below.
    std::string text = "\0\xFF[\x01=\n[Options\n=orphan\n]\n"s;
    text += std::string(10 << 20, '\0');
    text += "\n[Options]\nnoise without equals\nDecimals=15\n";
    EXPECT_EQ(ReadIniInteger(text, "Options", "Decimals", 10), 15);
    EXPECT_EQ(ReadIniString(text, "Options", "Angle", "Degree"), "Degree");
}

TEST(IniWrite, ReplacesTheValueWhereItStandsAndKeepsEveryOtherByte) {
    const std::string text =
        "; hand-written\r\n"
        "[OPTIONS]\r\n"
        "  angle = Degree  \r\n"
        "\r\n"
        "odd line\r\n"
        "Decimals=10";
    // The key's spelling, its indent and the blanks around the equals sign stay; the blanks after
    // the old value go with it.
    EXPECT_EQ(WithIniValue(text, {"Options", "Angle", "Radian"}),
              "; hand-written\r\n"
              "[OPTIONS]\r\n"
              "  angle = Radian\r\n"
              "\r\n"
              "odd line\r\n"
              "Decimals=10");
    // Clearing the value removes just the two characters of 10, and the last line still gets no
    // line end.
    EXPECT_EQ(WithIniValue(text, {"options", "DECIMALS", ""}), text.substr(0, text.size() - 2));
}

TEST(IniWrite, AddsAMissingKeyAtTheEndOfItsSection) {
    // The new key goes after the section's last filled line, ahead of the blank line that sets off
    // [Font].
    EXPECT_EQ(
        WithIniValue("[Options]\nAngle=Degree\n\n[Font]\nSize=9\n", {"Options", "Decimals", "12"}),
        "[Options]\nAngle=Degree\nDecimals=12\n\n[Font]\nSize=9\n");
    // The last line has no end, so it gets one before the key is added, in the CRLF style the text
    // already uses.
    EXPECT_EQ(WithIniValue("[Font]\r\nSize=9", {"Font", "Color", "clRed"}),
              "[Font]\r\nSize=9\r\nColor=clRed\r\n");
    EXPECT_EQ(WithIniValue("[Font]\n", {"Font", "Color", "clRed"}), "[Font]\nColor=clRed\n");
}

TEST(IniWrite, AddsAMissingSectionAtTheEnd) {
    EXPECT_EQ(WithIniValue("", {"Options", "Angle", "Degree"}),
              WithNewLineEndings("[Options]\nAngle=Degree\n"));
    EXPECT_EQ(WithIniValue("[Options]\r\nAngle=Degree", {"Result Font", "Size", "11"}),
              "[Options]\r\nAngle=Degree\r\n[Result Font]\r\nSize=11\r\n");
}

TEST(IniWrite, ALastLineCutAfterItsCarriageReturnKeepsItsValue) {
    // The lone carriage return is half a line end. It is completed with a line feed; a whole CRLF
    // after it would leave a stray carriage return behind clRed.
    const std::string text = "[Font]\r\nColor=clRed\r";
    const std::string withSection = WithIniValue(text, {"Options", "Angle", "Degree"});
    EXPECT_EQ(withSection, "[Font]\r\nColor=clRed\r\n[Options]\r\nAngle=Degree\r\n");
    const std::string withKey = WithIniValue(text, {"Font", "Size", "9"});
    EXPECT_EQ(withKey, "[Font]\r\nColor=clRed\r\nSize=9\r\n");
    for (const std::string& written : {withSection, withKey})
        EXPECT_EQ(FindIniValue(written, "Font", "Color"), "clRed");
}

TEST(IniWrite, WhatIsWrittenReadsBack) {
    std::string text;
    text = WithIniValue(text, {"Options", "Angle", "Radian"});
    text = WithIniValue(text, {"Font", "Size", "12"});
    // An empty value keeps the key in place, so reading gives "" and not the default Degree.
    text = WithIniValue(text, {"Options", "Angle", ""});
    EXPECT_EQ(ReadIniString(text, "Options", "Angle", "Degree"), "");
    EXPECT_EQ(ReadIniInteger(text, "Font", "Size", 9), 12);
}

}  // namespace
}  // namespace numora
