/*
 * Builds history records byte by byte and compares them with what the encoder writes and the
 * decoder reads. Short, Le32 and Record assemble the expected or damaged bytes, so the format is
 * spelled out here independently of the encoder. Lines are Windows-1252 in memory, while a record
 * may hold them as short, long, UTF-8 or UTF-16 strings. Decoding returns an error and the lines
 * read so far together.
 */
#include "settings/history_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "base/codepage.h"
#include "tests/settings/scratch_folder.h"

namespace numora {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// The length goes into a single byte, so the text may have at most 255 bytes. Short("Left") is 04
// followed by the four letters.
std::string Short(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

// Lowest byte first: 300, which is 0x12C, becomes 2C 01 00 00.
std::string Le32(uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// A record of the history list with the given properties.
std::string Record(const std::string& properties) {
    // The first zero stands where another property name would begin and so ends the properties.
    // The s suffix matters: as a plain C string the two zeros would add nothing.
    return "TPF0" + Short("TListBox") + Short("lbdisplay") + properties + "\0\0"s;
}

TEST(HistoryRecord, WritesTheListsPropertiesInOrder) {
    // Small numbers follow 02 in one byte, larger ones 03 in two: B5 01 is 437. Height 166 needs
    // two bytes because one signed byte ends at 127. The item height 0E is the 14 passed in. 01
    // opens the list of lines and a zero closes it.
    EXPECT_EQ(EncodeHistoryRecord({"1+1", "   2"}, 14),
              Record(Short("Left") + "\x02\x04" + Short("Top") + "\x02\x04" + Short("Width") +
                     "\x03\xB5\x01" + Short("Height") + "\x03\xA6\x00"s + Short("Style") + "\x07" +
                     Short("lbOwnerDrawFixed") + Short("ItemHeight") + "\x02\x0E" +
                     Short("Items.Strings") + "\x01\x06" + Short("1+1") + "\x06" + Short("   2") +
                     "\x00"s + Short("ParentShowHint") + "\x08" + Short("PopupMenu") + "\x07" +
                     Short("frmnumora.pmdisplay") + Short("ShowHint") + "\x08" + Short("TabOrder") +
                     "\x02\x02"));
}

TEST(HistoryRecord, AnEmptyListWritesNoItems) {
    const std::string record = EncodeHistoryRecord({}, 16);
    EXPECT_EQ(record.find("Items.Strings"), std::string::npos);
    const HistoryReadResult read = DecodeHistoryRecord(record);
    EXPECT_EQ(MessageText(read.error), "");
    EXPECT_TRUE(read.lines.empty());
}

// A string of 255 bytes still fits the one-byte count after 06; 300 needs 0C with four bytes.
// Anything beyond ASCII goes out as UTF-8 after 14, and its count is in bytes: byte 80 grows to
// three, so 1 + 300 characters count 303. Numbers change form at the signed limits: 127 and -128
// take one byte, 128 takes two, -32769 takes four.
TEST(HistoryRecord, EachValueTakesTheSmallestForm) {
    const std::string line255(255, 'y');
    const std::string line300(300, 'y');
    const struct {
        Lines lines;
        int32_t itemHeight;
        std::string expected;
    } cases[] = {
        {{line255}, 14, "\x06\xFF" + line255},
        {{line300}, 14, "\x0C" + Le32(300) + line300},
        {{"90\xB0"}, 14, "\x14" + Le32(4) + "90\xC2\xB0"},
        {{"\x80" + line300}, 14, "\x14" + Le32(303) + "\xE2\x82\xAC" + line300},
        {{}, 127, Short("ItemHeight") + "\x02\x7F"},
        {{}, -128, Short("ItemHeight") + "\x02\x80"},
        {{}, 128, Short("ItemHeight") + "\x03\x80\x00"s},
        {{}, -32769, Short("ItemHeight") + "\x04\xFF\x7F\xFF\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(EncodeHistoryRecord(c.lines, c.itemHeight).find(c.expected), std::string::npos)
            << c.itemHeight;
    }
}

TEST(HistoryRecord, LinesReadBackUnchanged) {
    // Every byte but zero, including those to which Windows-1252 assigns no character; the line
    // "a\0b" covers zero.
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    const Lines lines = {"sin(30)", "   0.5",  "",     std::string(256, 'y'),
                         "2\xB2",   everyByte, "a\0b"s};
    const HistoryReadResult read = DecodeHistoryRecord(EncodeHistoryRecord(lines, 16));
    EXPECT_EQ(MessageText(read.error), "");
    EXPECT_EQ(read.lines, lines);
}

TEST(HistoryRecord, ReadsTheRecordOfAnotherWriter) {
    std::vector<std::string> expected;
    std::istringstream lines(Contents(NUMORA_SETTINGS_TEST_DATA "/history-other-writer.lines.txt"));
    for (std::string line; std::getline(lines, line);)
        expected.push_back(Utf8ToCp1252(line));
    // Stops here if the list of expected lines is short or empty, before it is compared with the
    // record.
    ASSERT_EQ(expected.size(), 8u);

    const HistoryReadResult read =
        DecodeHistoryRecord(Contents(NUMORA_SETTINGS_TEST_DATA "/history-other-writer.dat"));
    EXPECT_EQ(MessageText(read.error), "");
    EXPECT_EQ(read.lines, expected);
}

TEST(HistoryRecord, ReadsEveryStringFormInAnyMixture) {
    // After 12 the count is in UTF-16 units, not bytes: the 4 covers the degree sign, the euro
    // sign and a surrogate pair. The pair comes back as a single "?", and so does the lone
    // surrogate DC00 at the end.
    const std::string items = "\x01"s + "\x14" + Le32(3) + "2\xC2\xB2" +  //
                              "\x12" + Le32(4) + "\xB0\x00\xAC\x20\x3D\xD8\x00\xDE"s + "\x0C" +
                              Le32(2) + "ab" + "\x06" + Short("cd") + "\x12" + Le32(1) +
                              "\x00\xDC"s + "\x00"s;
    const HistoryReadResult read = DecodeHistoryRecord(Record(Short("Items.Strings") + items));
    EXPECT_EQ(MessageText(read.error), "");
    EXPECT_EQ(read.lines, (Lines{"2\xB2", "\xB0\x80?", "ab", "cd", "?"}));
    EXPECT_TRUE(read.lostCharacters);
}

// Only a character beyond Windows-1252 counts as lost, not a "?" that was stored as one.
TEST(HistoryRecord, NotesALineWhoseCharactersAreLost) {
    // The UTF-16 literal is split before its "1" because a hex escape takes in every hex digit
    // that follows, and "\x001" would be one character.
    const struct {
        std::string item;
        bool lost;
    } cases[] = {
        {"\x14" + Le32(4) + "\xCE\xB1+1", true},  // alpha+1 in UTF-8
        {"\x12" + Le32(3) +
             "\xB1\x03+\x00"
             "1\x00"s,
         true},                                          // the same in UTF-16
        {"\x12" + Le32(2) + "\x3D\xD8\x00\xDE"s, true},  // a surrogate pair
        {"\x14" + Le32(7) + "?2\xC2\xB2\xE2\x82\xAC"s, false},
        {"\x12" + Le32(2) + "?\x00\xAC\x20"s, false},
        {"\x06" + Short("?"), false},
    };
    for (const auto& c : cases) {
        const HistoryReadResult read =
            DecodeHistoryRecord(Record(Short("Items.Strings") + "\x01" + c.item + "\x00"s));
        EXPECT_EQ(MessageText(read.error), "");
        EXPECT_EQ(read.lostCharacters, c.lost) << read.lines[0];
    }
    // Byte 80 makes the encoder write UTF-8, yet nothing is lost, since each character has its
    // place in Windows-1252.
    EXPECT_FALSE(DecodeHistoryRecord(EncodeHistoryRecord({"\x80\xB2?"}, 14)).lostCharacters);
}

TEST(HistoryRecord, ABadRecordGivesItsErrorAndTheLinesReadBefore) {
    const std::string items =
        Short("Items.Strings") + "\x01\x06" + Short("1+1") + "\x06" + Short("   2");
    // A value of the wrong kind names component and property, while running out of bytes gives the
    // bare stream error. Lines read before either one are kept. The huge counts stand before only
    // a few bytes; 0x80000000 UTF-16 units would double to 0 in 32 bits, but must still fail
    // rather than pass as an empty line.
    const struct {
        std::string bytes;
        std::string error;
        Lines lines;
    } cases[] = {
        {"TPF1" + Record("").substr(4), "Invalid stream format", {}},
        {Record("").substr(0, 3), "Stream read error", {}},
        {Record(Short("Color") + "\x02\x04"),
         "Error reading lbdisplay.Color: Property Color does not exist",
         {}},
        {Record(Short("Items") + "\x01\x00"s),
         "Error reading lbdisplay.Items: Property Items does not exist",
         {}},
        {Record(Short("Left") + "\x06" + Short("4")),
         "Error reading lbdisplay.Left: Invalid property value",
         {}},
        {Record(Short("ShowHint") + "\x02\x00"s),
         "Error reading lbdisplay.ShowHint: Invalid property value",
         {}},
        {Record(Short("Style") + "\x06" + Short("lbStandard")),
         "Error reading lbdisplay.Style: Invalid property value",
         {}},
        {Record(Short("Items.Strings") + "\x06" + Short("x")),
         "Error reading lbdisplay.Items.Strings: Invalid property value",
         {}},
        {Record(items + "\x02\x05"),
         "Error reading lbdisplay.Items.Strings: Invalid property value",
         {"1+1", "   2"}},
        {Record(items + "\x0C" + Le32(0x7FFFFFFF) + "abc"), "Stream read error", {"1+1", "   2"}},
        {Record(items + "\x14" + Le32(0xFFFFFFFF) + "abc"), "Stream read error", {"1+1", "   2"}},
        {Record(items + "\x12" + Le32(0x80000000) + "abc"), "Stream read error", {"1+1", "   2"}},
        {"TPF0" + Short("TListBox") + Short("lbdisplay") + "\0\x01"s, "Invalid stream format", {}},
        // The text ends at a zero byte in a name, as a C string does.
        {Record(Short("Co\0lor"s) + "\x02\x04"), "Error reading lbdisplay.Co", {}},
        {"TPF0" + Short("TListBox") + Short("lb\0display"s) + Short("Color") + "\x02\x04",
         "Error reading lb",
         {}},
    };
    for (const auto& c : cases) {
        const HistoryReadResult read = DecodeHistoryRecord(c.bytes);
        EXPECT_EQ(MessageText(read.error), c.error);
        EXPECT_EQ(read.lines, c.lines) << c.error;
    }
}

TEST(HistoryRecord, ATruncatedRecordIsAStreamReadErrorAtEveryLength) {
    const Lines lines = {"sin(30)", "   0.5", std::string(300, 'y'), "90\xB0"};
    const std::string record = EncodeHistoryRecord(lines, 14);
    // Runs from no bytes to all but the last, so even a record lacking just its final zero is
    // refused.
    for (size_t length = 0; length < record.size(); ++length) {
        const HistoryReadResult read = DecodeHistoryRecord(record.substr(0, length));
        EXPECT_EQ(MessageText(read.error), "Stream read error") << length;
        // Must come before the comparison, which walks the original lines for as many entries as
        // were read and would run past their end.
        ASSERT_LE(read.lines.size(), lines.size());
        EXPECT_TRUE(std::equal(read.lines.begin(), read.lines.end(), lines.begin())) << length;
    }
}

}  // namespace
}  // namespace numora
