#include "engine/blank_trim.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(TrimBlanks, DropsBlanksAndControlCharactersAtBothEndsOnly) {
    const struct {
        std::u16string_view text;
        std::u16string_view trimmed;
    } cases[] = {
        {u"  7 ", u"7"},
        {u"\t\r\n   5\x01", u"5"},
        {u" 2 + 3 ", u"2 + 3"},
        {u" \t ", u""},
        {u"", u""},
        {u"\u00A0x\u00A0", u"\u00A0x\u00A0"},  // above code 32: kept
        {u"\u20AC ", u"\u20AC"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(TrimBlanks(c.text) == c.trimmed) << "case " << &c - cases;
}

// In the code page, the letters above 127 are no blanks although char is signed.
TEST(TrimBlanks, KeepsTheCodePagesUpperHalf) {
    EXPECT_EQ(TrimBlanks("\t\xB2 2\xE9 \x1F"), "\xB2 2\xE9");
    EXPECT_EQ(TrimBlanks(" \x7F "), "\x7F");
    EXPECT_EQ(TrimBlanks("\x01\x02"), "");
}

}  // namespace
}  // namespace numora
