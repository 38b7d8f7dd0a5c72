// Reading and replacing whole files where names are wide characters, a device is a name such as
// NUL, pipes live under \\.\pipe\ and an open file may refuse to be replaced.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include "settings/whole_file.h"
#include "tests/settings/scratch_folder.h"

namespace numora {
namespace {

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { ::CloseHandle(handle_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST(WholeFileWindows, ADeviceOrAPipeIsNotReadAsAFile) {
    const Handle pipe(::CreateNamedPipeW(L"\\\\.\\pipe\\numora-whole-file-test",
                                         PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0,
                                         nullptr));
    ASSERT_TRUE(pipe.valid());
    for (const std::string path : {"NUL", "\\\\.\\pipe\\numora-whole-file-test"}) {
        std::string bytes;
        EXPECT_EQ(ReadWholeFile(path, bytes).message(), "Not a regular file") << path;
        EXPECT_EQ(bytes, "");
    }
}

TEST(WholeFileWindows, ADeviceIsWrittenInPlace) {
    EXPECT_FALSE(WriteWholeFile("NUL", "bytes"));
}

// Another program holds the file open without letting it be replaced.
TEST(WholeFileWindows, AFileThatCannotBeReplacedIsLeftIntact) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.dat");
    Put(path, "old");
    const std::wstring wide(path.begin(), path.end());
    const Handle held(::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held.valid());
    EXPECT_EQ(WriteWholeFile(path, "new"), std::errc::permission_denied);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace numora
