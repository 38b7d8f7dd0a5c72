#include "settings/whole_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <filesystem>

#include "tests/settings/scratch_folder.h"

namespace numora {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFile, ReplacesTheOldFileLeavingNothingElse) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    Put(path, "old content, longer than the new one");
    ::chmod(path.c_str(), 0640);
    ASSERT_FALSE(WriteWholeFile(path, "new"));
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"numora.dat"});

    std::string bytes;
    ASSERT_FALSE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "new");
}

TEST(WholeFile, WritesThroughASymbolicLink) {
    ScratchFolder folder;
    const std::string target = folder.File("real.ini");
    const std::string link = folder.File("numora.ini");
    Put(target, "old");
    fs::create_symlink(target, link);
    ASSERT_FALSE(WriteWholeFile(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(target), "new");
}

TEST(WholeFile, AFailedWriteReportsWhyAndLeavesNoFileBehind) {
    ScratchFolder folder;
    Put(folder.File("plain"), "x");
    fs::create_directory(folder.File("folder"));
    const struct {
        std::string path;
        std::errc expected;
    } cases[] = {
        {folder.File("gone/numora.ini"), std::errc::no_such_file_or_directory},
        {folder.File("plain/numora.ini"), std::errc::not_a_directory},
        {folder.File("folder"), std::errc::is_a_directory},
        {"/dev/full", std::errc::no_space_on_device},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteWholeFile(c.path, "bytes"), c.expected) << c.path;
    }
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"folder", "plain"}));
    EXPECT_TRUE(fs::is_empty(folder.File("folder")));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A file size limit makes the write fail part way, as a full disk would.
TEST(WholeFile, AWriteThatFailsPartWayLeavesTheOldFileIntact) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    Put(path, "old");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 8;
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const std::error_code error = WriteWholeFile(path, std::string(100, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"numora.dat"});
}

// Around the size of one read, and a file whose size is not known beforehand.
TEST(WholeFile, ReadsEveryByteWhateverTheSize) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    for (const size_t size : std::initializer_list<size_t>{0, 1, 65535, 65536, 65537, 300000}) {
        std::string content(size, '\0');
        for (size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>(i * 7 % 251);
        Put(path, content);
        std::string bytes = "left over";
        ASSERT_FALSE(ReadWholeFile(path, bytes));
        EXPECT_EQ(bytes, content) << size;
    }

    std::string status;
    ASSERT_FALSE(ReadWholeFile("/proc/self/status", status));
    EXPECT_NE(status.find("\nPid:"), std::string::npos);
}

TEST(WholeFile, ReadingAMissingFileOrAFolderFails) {
    ScratchFolder folder;
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(folder.File("missing"), bytes), std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadWholeFile(folder.Path(), bytes), std::errc::is_a_directory);
}

}  // namespace
}  // namespace numora
