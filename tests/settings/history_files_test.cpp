/*
 * Exercises history files on a real disk: saving and loading the record, exporting plain text, and
 * setting files aside under free names. Each test works in its own scratch folder, so names such
 * as ".bad" start out unused. Saving and setting aside report failure by throwing FileError,
 * whereas loading returns its error beside the lines.
 */
#include "settings/history_files.h"

#include <gtest/gtest.h>

#include "settings/backup_file.h"
#include "settings/errors.h"
#include "settings/history_file_aside.h"
#include "settings/system_file.h"
#include "tests/settings/error_of.h"
#include "tests/settings/scratch_folder.h"

namespace numora {
namespace {

TEST(HistoryFiles, SavedHistoryLoadsBack) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    // The lines cover a byte beyond ASCII, leading blanks, and a length of 300 that does not fit a
    // one-byte count.
    const std::vector<std::string> lines = {"90\xB0", "   1", std::string(300, '9'), "   9"};
    SaveHistoryFile(path, lines, 16);
    const HistoryReadResult read = LoadHistoryFile(path);
    EXPECT_EQ(MessageText(read.error), "");
    EXPECT_EQ(read.lines, lines);
}

TEST(HistoryFiles, HistoryTextIsUtf8WithCarriageReturnLineFeed) {
    ScratchFolder folder;
    const std::string path = folder.File("history.txt");
    SaveHistoryText(path, {"2\xB2", "   4", ""});
    // Byte B2 becomes the two bytes C2 B2, and the empty last line still gets its own line end.
    EXPECT_EQ(Contents(path), "2\xC2\xB2\r\n   4\r\n\r\n");
    SaveHistoryText(path, {});
    EXPECT_EQ(Contents(path), "");
}

TEST(HistoryFiles, FilesThatCannotBeCreatedOrOpenedNameTheReason) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX's reasons; whole_file_windows_test checks the system's own on Windows";
#endif
    ScratchFolder folder;
    const std::string path = folder.File("gone/numora.dat");
    EXPECT_EQ(ErrorOf<FileError>([&] { SaveHistoryFile(path, {"1"}, 14); }),
              "Cannot create file \"" + path + "\". No such file or directory");
    EXPECT_EQ(ErrorOf<FileError>([&] { SaveHistoryText(folder.Path(), {"1"}); }),
              "Cannot create file \"" + folder.Path() + "\". Is a directory");
    EXPECT_EQ(MessageText(LoadHistoryFile(folder.Path()).error),
              "Cannot open file \"" + folder.Path() + "\". Is a directory");
    // A file that does not exist loads without an error, unlike the folder above, which exists but
    // cannot be read as a file.
    EXPECT_EQ(MessageText(LoadHistoryFile(path).error), "");
}

TEST(BackupFile, NeverOverwritesAnEarlierBackup) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    Put(path, "first");
    EXPECT_EQ(CopyUnderFreeName(path, ".bad"), path + ".bad");
    Put(path, "second");
    // Numbering starts at 2: the plain suffix counts as the first.
    EXPECT_EQ(CopyUnderFreeName(path, ".bad"), path + ".bad2");
    // A name taken by a file from elsewhere is skipped as well, so the third backup lands on
    // ".bad4".
    Put(path + ".bad3", "someone else's");
    Put(path, "third");
    EXPECT_EQ(CopyUnderFreeName(path, ".bad"), path + ".bad4");

    EXPECT_EQ(Contents(path + ".bad"), "first");
    EXPECT_EQ(Contents(path + ".bad2"), "second");
    EXPECT_EQ(Contents(path + ".bad3"), "someone else's");
    EXPECT_EQ(Contents(path + ".bad4"), "third");
    EXPECT_EQ(Contents(path), "third");
}

// A file over the size limit cannot be copied: it is moved aside, next to earlier ones.
TEST(HistoryFileAside, ARefusedFileIsCopiedOrMovedAsideUnderAFreeName) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    Put(path, "unreadable");
    EXPECT_EQ(KeepRefusedHistoryFile(path), path + ".bad");
    EXPECT_EQ(Contents(path), "unreadable");

    // 4096 bytes over 1 GiB. Resizing gives the file that length without writing the content from
    // here.
    const uintmax_t size = (uintmax_t{1} << 30) + 4096;
    Put(path, "TPF0");
    std::filesystem::resize_file(path, size);
    EXPECT_EQ(KeepRefusedHistoryFile(path), path + ".bad2");
    // The move leaves nothing at the path, whereas the copy of the small file above left it in
    // place.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path + ".bad2"), size);
    EXPECT_EQ(Contents(path + ".bad"), "unreadable");

    EXPECT_THROW(KeepRefusedHistoryFile(folder.Path()), FileError);
    // The path is free since the move, so this is the case of a missing file.
    EXPECT_THROW(KeepRefusedHistoryFile(path), FileError);
}

TEST(HistoryFileAside, TheOriginalIsCopiedUnderAFreeName) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    Put(path + ".original", "an earlier original");
    Put(path, "original");
    EXPECT_EQ(KeepOriginalHistoryFile(path), path + ".original2");
    EXPECT_EQ(Contents(path + ".original2"), "original");
    EXPECT_EQ(Contents(path + ".original"), "an earlier original");
    EXPECT_EQ(Contents(path), "original");
    // Searching backwards from position 0 can match only at the start, so the test fixes the
    // message up to the reason and leaves the system's wording open.
    EXPECT_EQ(ErrorOf<FileError>([&] {
                  KeepOriginalHistoryFile(folder.File("gone"));
              }).rfind("Cannot open file \"" + folder.File("gone") + "\". ", 0),
              0u);
}

TEST(BackupFile, AMissingFileCannotBeBackedUp) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    EXPECT_EQ(ErrorOf<FileError>([&] { CopyUnderFreeName(path, ".bad"); }),
              "Cannot open file \"" + path + "\". " +
                  ReasonText(std::make_error_code(std::errc::no_such_file_or_directory)));
}

}  // namespace
}  // namespace numora
