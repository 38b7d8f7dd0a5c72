#include "base/codepage.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(CodePage, RoundTripsEveryDefinedByte) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << b;
    }
}

TEST(CodePage, MapsTheCalculatorsSymbols) {
    EXPECT_EQ(Utf8ToCp1252("3\u00B2"), "3\xB2");
    EXPECT_EQ(Utf8ToCp1252("\u20AC \u00B5 \u00B0"), "\x80 \xB5 \xB0");
    EXPECT_EQ(Cp1252ToUtf8("\x93x\x94"), "\u201Cx\u201D");
}

TEST(CodePage, ReplacesWhatTheCodePageLacks) {
    EXPECT_EQ(Utf8ToCp1252("\u03C0r\u00B2"), "?r\xB2");
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");        // cut-off sequence
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "?");  // encoded surrogate
}

TEST(CodePage, TellsWellFormedUtf8FromOtherBytes) {
    const struct {
        const char* text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"3\u00B2+1", true},
        {"\uFFFD\U0001F600", true},   // the replacement character is a character like any other
        {"3\xB2+1", false},           // "3²+1" in Windows-1252
        {"3\xFD+1", false},           // and in the console's code page 850
        {"a\xC3", false},             // cut off
        {"\xC0\xB2", false},          // overlong
        {"\xED\xA0\x80", false},      // encoded surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
}

}  // namespace
}  // namespace numora
