// Reading and replacing whole files where names are wide characters, a device is a name such as
// NUL, pipes live under \\.\pipe\ and an open file may refuse to be replaced.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <cwctype>

#include "settings/backup_file.h"
#include "settings/errors.h"
#include "settings/history_files.h"
#include "settings/system_file.h"
#include "settings/whole_file.h"
#include "tests/settings/error_of.h"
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

// The system's text for an error code in the user's language, as the system's own programs show
// it in a sentence: without the full stop and line end that close it.
std::string SystemText(DWORD code) {
    wchar_t text[512] = {};
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, code, 0, text, 512, nullptr);
    while (length > 0 && (std::iswspace(text[length - 1]) || text[length - 1] == L'.'))
        --length;
    std::string utf8(length * 3, '\0');
    const int written =
        ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(),
                              static_cast<int>(utf8.size()), nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(written));
    return utf8;
}

std::string WithBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The reasons are the system's own, not POSIX's words; the paths are shown as they were given.
TEST(WholeFileWindows, MessagesGiveTheSystemsOwnReason) {
    ScratchFolder folder;
    const std::string inMissingFolder = WithBackslashes(folder.File("gone/numora.dat"));
    const std::string missing = WithBackslashes(folder.File("numora.dat"));
    EXPECT_EQ(
        ErrorOf<FileError>([&] { SaveHistoryFile(inMissingFolder, {"1"}, 14); }),
        "Cannot create file \"" + inMissingFolder + "\". " + SystemText(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(ErrorOf<FileError>([&] { CopyUnderFreeName(missing, ".bad"); }),
              "Cannot open file \"" + missing + "\". " + SystemText(ERROR_FILE_NOT_FOUND));
    // The standard library's file calls speak POSIX on Windows: told in the system's words too.
    EXPECT_EQ(ReasonText(std::make_error_code(std::errc::permission_denied)),
              SystemText(ERROR_ACCESS_DENIED));
    EXPECT_NE(SystemText(ERROR_ACCESS_DENIED), "Permission denied");
}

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
