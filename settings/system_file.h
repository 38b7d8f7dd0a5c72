// The few calls on files and folders that differ between systems: system_file_posix.cpp and
// system_file_win32.cpp implement them, and the build takes the one for its target. Paths are
// UTF-8; errors compare equal to the std::errc value of the system's reason wherever it has one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace numora {

enum class FileKind {
    regular,
    folder,
    other,  // a device or a pipe
};

// An open file of the system, closed when it goes.
class SystemFile {
public:
    SystemFile() = default;
    ~SystemFile();
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;

    // Opens a file, a folder or a device to read it, without waiting for a pipe's writer.
    [[nodiscard]] std::error_code OpenToRead(const std::string& path);
    // Opens an existing device or pipe to write to it, without waiting for a pipe's reader.
    [[nodiscard]] std::error_code OpenToWrite(const std::string& path);
    // Creates a new file to write; std::errc::file_exists when the name is taken.
    [[nodiscard]] std::error_code CreateNew(const std::string& path);

    // What the open file is, and its size in bytes when it is a regular file.
    [[nodiscard]] std::error_code Kind(FileKind& kind, std::uintmax_t& size) const;
    // Reads at most `size` bytes; `got` is 0 at the end of the file.
    [[nodiscard]] std::error_code Read(char* buffer, std::size_t size, std::size_t& got);
    [[nodiscard]] std::error_code WriteAll(std::string_view bytes);
    // Makes what was written last through a crash; a device with nothing to flush is no error.
    [[nodiscard]] std::error_code FlushToDisk();
    [[nodiscard]] std::error_code Close();

private:
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t handle_ = kClosed;  // a file descriptor, or a Windows HANDLE
};

// What the path names, following symbolic links.
[[nodiscard]] std::error_code KindOfPath(const std::string& path, FileKind& kind);

// Renames `from` over `to` in the same folder, replacing it at once, and makes the rename last
// through a crash.
[[nodiscard]] std::error_code RenameOver(const std::string& from, const std::string& to);

// The running program's id, so that its temporary names differ from another program's.
unsigned long CurrentProcessId();

// The home folder of the running user's entry in the system's password database; empty when the
// user has none, and on Windows, which keeps no such database.
std::string UserDatabaseHome();

// The reason for a failure in the system's own words, as its other programs tell it: strerror's
// text on POSIX systems; on Windows the system's text in the user's language, also for an error
// of the standard library's file calls, which speak POSIX there. Without a closing full stop, as
// the messages that show it add their own.
std::string ReasonText(const std::error_code& error);

}  // namespace numora
