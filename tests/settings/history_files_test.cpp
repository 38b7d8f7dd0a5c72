#include "settings/history_files.h"

#include <gtest/gtest.h>

#include "settings/backup_file.h"
#include "settings/errors.h"
#include "tests/settings/error_of.h"
#include "tests/settings/scratch_folder.h"

namespace numora {
namespace {

TEST(HistoryFiles, SavedHistoryLoadsBack) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    const std::vector<std::string> lines = {"90\xB0", "   1", std::string(300, '9'), "   9"};
    SaveHistoryFile(path, lines, 16);
    const HistoryReadResult read = LoadHistoryFile(path);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.lines, lines);
}

TEST(HistoryFiles, HistoryTextIsUtf8WithCarriageReturnLineFeed) {
    ScratchFolder folder;
    const std::string path = folder.File("history.txt");
    SaveHistoryText(path, {"2\xB2", "   4", ""});
    EXPECT_EQ(Contents(path), "2\xC2\xB2\r\n   4\r\n\r\n");
    SaveHistoryText(path, {});
    EXPECT_EQ(Contents(path), "");
}

TEST(HistoryFiles, FilesThatCannotBeCreatedOrOpenedNameTheReason) {
    ScratchFolder folder;
    const std::string path = folder.File("gone/numora.dat");
    EXPECT_EQ(ErrorOf<FileError>([&] { SaveHistoryFile(path, {"1"}, 14); }),
              "Cannot create file \"" + path + "\". No such file or directory");
    EXPECT_EQ(ErrorOf<FileError>([&] { SaveHistoryText(folder.Path(), {"1"}); }),
              "Cannot create file \"" + folder.Path() + "\". Is a directory");
    EXPECT_EQ(LoadHistoryFile(folder.Path()).error,
              "Cannot open file \"" + folder.Path() + "\". Is a directory");
    EXPECT_EQ(LoadHistoryFile(path).error, "");
}

TEST(BackupFile, NeverOverwritesAnEarlierBackup) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    Put(path, "first");
    EXPECT_EQ(BackUpUnreadableFile(path), path + ".bad");
    Put(path, "second");
    EXPECT_EQ(BackUpUnreadableFile(path), path + ".bad2");
    Put(path + ".bad3", "someone else's");
    Put(path, "third");
    EXPECT_EQ(BackUpUnreadableFile(path), path + ".bad4");

    EXPECT_EQ(Contents(path + ".bad"), "first");
    EXPECT_EQ(Contents(path + ".bad2"), "second");
    EXPECT_EQ(Contents(path + ".bad3"), "someone else's");
    EXPECT_EQ(Contents(path + ".bad4"), "third");
    EXPECT_EQ(Contents(path), "third");
}

TEST(BackupFile, AMissingFileCannotBeBackedUp) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    EXPECT_EQ(ErrorOf<FileError>([&] { BackUpUnreadableFile(path); }),
              "Cannot open file \"" + path + "\". No such file or directory");
}

}  // namespace
}  // namespace numora
