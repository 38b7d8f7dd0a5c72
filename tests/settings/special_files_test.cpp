// Paths that name no ordinary file: a device that never ends, a pipe that nobody writes or reads.
// Reading and writing them fails at once with a reason, and the readers above carry on as with a
// file that could not be read.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <filesystem>

#include "settings/errors.h"
#include "settings/history_files.h"
#include "settings/settings_file.h"
#include "settings/whole_file.h"
#include "tests/settings/error_of.h"
#include "tests/settings/scratch_folder.h"

namespace numora {
namespace {

namespace fs = std::filesystem;

TEST(SpecialFiles, ADeviceOrAPipeIsNotReadAsAFile) {
    ScratchFolder folder;
    const std::string pipe = folder.File("numora.dat");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), std::string("/dev/full"), pipe}) {
        SCOPED_TRACE(path);
        std::string bytes;
        EXPECT_EQ(ReadWholeFile(path, bytes).message(), "Not a regular file");
        EXPECT_EQ(bytes, "");
        EXPECT_EQ(MessageText(LoadHistoryFile(path).error),
                  "Cannot open file \"" + path + "\". Not a regular file");
        EXPECT_EQ(ReadCalculatorSettings(path, kAngleDefaultAtStartUp).decimals, 10);
        EXPECT_EQ(ErrorOf<FileError>([&] { WriteSettingsTexts(path, {}); }),
                  "Unable to write to " + path);
    }
}

// Written in place, as a device is: without a reader the write fails instead of waiting for one.
TEST(SpecialFiles, APipeWithoutAReaderIsNotWaitedFor) {
    ScratchFolder folder;
    const std::string pipe = folder.File("numora.dat");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(WriteWholeFile(pipe, "bytes"), std::errc::no_such_device_or_address);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

}  // namespace
}  // namespace numora
