// Replacing whole files where the system has modes, symbolic links, full devices and size limits.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <iterator>

#include "settings/whole_file.h"
#include "tests/settings/scratch_folder.h"

namespace numora {
namespace {

namespace fs = std::filesystem;

bool HoldsOnly(const std::string& folder, const std::string& name) {
    const fs::directory_iterator entries(folder);
    return std::distance(fs::begin(entries), fs::end(entries)) == 1 &&
           fs::exists(fs::path(folder) / name);
}

TEST(WholeFilePosix, KeepsTheModeOfTheOldFile) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    Put(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_FALSE(WriteWholeFile(path, "new"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
}

// A file of the user's kept elsewhere through a link is written there; a file that only this
// program makes replaces the link itself, and what the link pointed to stays as it was.
TEST(WholeFilePosix, FollowsASymbolicLinkOrReplacesItAsTold) {
    const struct {
        AtALink atALink;
        bool linkKept;
        const char* target;
    } cases[] = {
        {AtALink::ReplaceTarget, true, "new"},
        {AtALink::ReplaceLink, false, "old"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string target = folder.File("real.txt");
        const std::string link = folder.File("numora.ini");
        Put(target, "old");
        fs::create_symlink(target, link);
        ASSERT_FALSE(WriteWholeFile(link, "new", c.atALink));
        EXPECT_EQ(fs::is_symlink(link), c.linkKept);
        EXPECT_EQ(Contents(link), "new");
        EXPECT_EQ(Contents(target), c.target);
    }

    ScratchFolder folder;
    const std::string toFolder = folder.File("history.txt");
    fs::create_symlink(folder.Path(), toFolder);
    ASSERT_FALSE(WriteWholeFile(toFolder, "1+1", AtALink::ReplaceLink));
    EXPECT_EQ(Contents(toFolder), "1+1");
}

TEST(WholeFilePosix, AFailedWriteReportsWhy) {
    ScratchFolder folder;
    Put(folder.File("plain"), "x");
    EXPECT_EQ(WriteWholeFile(folder.File("plain/numora.ini"), "bytes"), std::errc::not_a_directory);
    EXPECT_EQ(WriteWholeFile("/dev/full", "bytes"), std::errc::no_space_on_device);
    EXPECT_TRUE(HoldsOnly(folder.Path(), "plain"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A file size limit makes the write fail part way, as a full disk would.
TEST(WholeFilePosix, AWriteThatFailsPartWayLeavesTheOldFileIntact) {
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
    EXPECT_TRUE(HoldsOnly(folder.Path(), "numora.dat"));
}

// A file whose size is not known beforehand.
TEST(WholeFilePosix, ReadsAFileOfNoKnownSize) {
    std::string status;
    ASSERT_FALSE(ReadWholeFile("/proc/self/status", status));
    EXPECT_NE(status.find("\nPid:"), std::string::npos);
}

}  // namespace
}  // namespace numora
