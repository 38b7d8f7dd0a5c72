/*
 * Checks how text from outside becomes UTF-8: a leading byte-order mark is dropped, and piped
 * bytes that are not valid UTF-8 are converted from an older code page.
 */
#include "tools/input_text.h"

#include <gtest/gtest.h>

#include "base/codepage.h"

#ifdef _WIN32
#include "tools/windows_text.h"
#endif

namespace numora {
namespace {

TEST(InputText, DropsAByteOrderMarkAtTheStartOnly) {
    // The literals break off after \xBF because a hex escape takes in every hex digit that
    // follows, and the 1 of "1+1" would be one.
    const struct {
        std::string_view text;
        std::string_view kept;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "1+1",
         "1+1"},
        {"\xEF\xBB\xBF", ""},
        {"1+1\xEF\xBB\xBF", "1+1\xEF\xBB\xBF"},
        {"\xEF\xBB", "\xEF\xBB"},  // a cut-off mark is no mark
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutByteOrderMark(c.text), c.kept) << c.text;
}

TEST(InputText, ReadsPipedBytesAsUtf8OrElseInTheOlderCodePage) {
    const auto fromWindows1252 = [](std::string_view bytes) { return Cp1252ToUtf8(bytes); };
    // \xB2 alone is a continuation byte with no lead byte, so it is not UTF-8 and the fallback
    // reads it as a superscript two.
    const struct {
        const char* bytes;
        const char* utf8;
    } cases[] = {
        {"3\u00B2+1", "3\u00B2+1"},
        {"3\xB2+1", "3\u00B2+1"},
        {"5\x80", "5\u20AC"},
        {"2*3", "2*3"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PipedLineToUtf8(c.bytes, fromWindows1252), c.utf8) << c.bytes;
}

#ifdef _WIN32
TEST(InputText, ConvertsWindowsOwnTexts) {
    EXPECT_EQ(CodePageToUtf8("3\xFD+1", 850), "3\u00B2+1");  // AltGr+2 at a Western console
    EXPECT_EQ(CodePageToUtf8("3\xB2+1", 1252), "3\u00B2+1");
    EXPECT_EQ(CodePageToUtf8("", 850), "");
    EXPECT_EQ(Utf16ToUtf8(L"3\u00B2+1 \U0001F600"), "3\u00B2+1 \U0001F600");
    // Half a surrogate pair is no character, so the replacement character stands in for it.
    EXPECT_EQ(Utf16ToUtf8(std::wstring(1, wchar_t(0xD800))), "\uFFFD");
    EXPECT_NE(ConsoleCodePage(), 0u);
}
#endif

}  // namespace
}  // namespace numora
