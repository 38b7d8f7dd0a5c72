// Reading and replacing whole files, as on every system.
#include "settings/whole_file.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "settings/errors.h"
#include "settings/settings_file.h"
#include "settings/system_file.h"
#include "settings/utf8_path.h"
#include "tests/settings/error_of.h"
#include "tests/settings/scratch_folder.h"

namespace numora {
namespace {

namespace fs = std::filesystem;

// Lists the names in a folder as UTF-8. They are sorted because a directory iterator promises no
// order, and the tests compare the whole list to catch files left behind.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PathFromUtf8(folder))) {
        names.push_back(Utf8FromPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFile, ReplacesTheOldFileLeavingNothingElse) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    // The old content is longer on purpose: overwriting it without cutting the file would leave
    // its tail after the new bytes.
    Put(path, "old content, longer than the new one");
    // The result is an error code, which is true when it holds an error, so ASSERT_FALSE demands
    // success here and below.
    ASSERT_FALSE(WriteWholeFile(path, "new"));
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"numora.dat"});

    std::string bytes;
    ASSERT_FALSE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "new");
}

// Paths are UTF-8 texts whatever the system's own encoding of names.
TEST(WholeFile, NamesOutsideAsciiAreKept) {
    ScratchFolder folder;
    const std::string path = folder.File("Z\xC3\xBCrich \xE2\x88\x91 \xE6\x95\xB0.ini");
    // The first write creates the file and the second replaces it, so both ways have to arrive at
    // the same name. The listing below would show a second, differently encoded one.
    ASSERT_FALSE(WriteWholeFile(path, "first"));
    ASSERT_FALSE(WriteWholeFile(path, "second"));
    std::string bytes;
    ASSERT_FALSE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "second");
    EXPECT_EQ(Names(folder.Path()),
              std::vector<std::string>{"Z\xC3\xBCrich \xE2\x88\x91 \xE6\x95\xB0.ini"});
}

TEST(WholeFile, AFailedWriteReportsWhyAndLeavesNoFileBehind) {
    ScratchFolder folder;
    fs::create_directory(folder.File("folder"));
    EXPECT_EQ(WriteWholeFile(folder.File("gone/numora.ini"), "bytes"),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(WriteWholeFile(folder.File("folder"), "bytes"), std::errc::is_a_directory);
    // Neither failure may leave a file beside the target, and the next check makes sure that none
    // was left inside the folder either.
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"folder"});
    EXPECT_TRUE(fs::is_empty(folder.File("folder")));
}

// A rename would replace the file all the same; refused, the old file stays and no new one is left
// beside it, however often the program tries.
TEST(WholeFile, AFileMarkedReadOnlyIsRefusedAndLeftAsItIs) {
    ScratchFolder folder;
    const std::string history = folder.File("numora.dat");
    const std::string settings = folder.File("numora.ini");
    Put(history, "old history");
    Put(settings, "[Options]\r\nAngle=Radian\r\n");
    MarkReadOnly(history);
    MarkReadOnly(settings);
    // The second round shows that a refusal changes nothing for the next try. The listing after
    // the loop would reveal a file left by either round.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The refusal has its own error value, distinct from the system's codes. The two callers
        // below turn it into a FileError whose message ends with the reason.
        EXPECT_EQ(WriteWholeFile(history, "new"), WholeFileRefusal::readOnly);
        EXPECT_EQ(ErrorOf<FileError>([&] { CreateWholeFile(history, "new"); }),
                  "Cannot create file \"" + history + "\". The file is read-only");
        EXPECT_EQ(ErrorOf<FileError>([&] { WriteSettingsTexts(settings, {}); }),
                  "Unable to write to " + settings + ". The file is read-only");
    }
    EXPECT_EQ(Contents(history), "old history");
    EXPECT_EQ(Contents(settings), "[Options]\r\nAngle=Radian\r\n");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"numora.dat", "numora.ini"}));
}

// Around the size of one read.
// A window shows the messages in the user's language: every form of ours is translated, the paths
// and the system's own words are not.
TEST(WholeFile, ItsMessagesTranslateOurWordsOnly) {
    // Upper case stands in for a translation: whatever is still in lower case in a result did not
    // pass through the translator.
    const FormTranslator upper = [](const char* form) {
        std::string text(form);
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return c == '%' ? c : static_cast<char>(std::toupper(c)); });
        return text;
    };
    const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
    EXPECT_EQ(MessageText(UnableToWrite("/a/n.ini", WholeFileRefusal::readOnly), upper),
              "UNABLE TO WRITE TO /a/n.ini. THE FILE IS READ-ONLY");
    // The system's reason is appended untranslated, so it is expected exactly as ReasonText gives
    // it.
    EXPECT_EQ(MessageText(CannotOpenFile("/a/n.dat", missing), upper),
              "CANNOT OPEN FILE \"/a/n.dat\". " + ReasonText(missing));
    // The reason is itself one of our messages, so its form is translated as well, while the names
    // Form and x stay as they are.
    EXPECT_EQ(MessageText(ErrorReadingProperty("Form", "x", PropertyDoesNotExist("x")), upper),
              "ERROR READING Form.x: PROPERTY x DOES NOT EXIST");
}

TEST(WholeFile, ReadsEveryByteWhateverTheSize) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    // The sizes cover an empty file, a single byte, both sides of 65536 and a file several times
    // that long.
    for (const size_t size : std::initializer_list<size_t>{0, 1, 65535, 65536, 65537, 300000}) {
        std::string content(size, '\0');
        for (size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>(i * 7 % 251);
        Put(path, content);
        // Reading has to replace what the string held; the case of size 0 shows that even an empty
        // file clears it.
        std::string bytes = "left over";
        ASSERT_FALSE(ReadWholeFile(path, bytes));
        EXPECT_EQ(bytes, content) << size;
    }
}

TEST(WholeFile, ReadingAMissingFileOrAFolderFails) {
    ScratchFolder folder;
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(folder.File("missing"), bytes), std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadWholeFile(folder.Path(), bytes), std::errc::is_a_directory);
}

// A sparse file: it claims its size without taking the disk.
TEST(WholeFile, AFileOfGigabytesIsRefusedUnread) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    Put(path, "TPF0");
    // 3 << 30 is 3221225472 bytes, too many for a 32-bit int, hence the shift in uintmax_t.
    fs::resize_file(path, uintmax_t{3} << 30);
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(path, bytes), std::errc::file_too_large);
    // Nothing was handed over, not even the four bytes that really were written.
    EXPECT_EQ(bytes, "");
}

}  // namespace
}  // namespace numora
