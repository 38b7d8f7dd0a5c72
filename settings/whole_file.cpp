#include "settings/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "settings/errors.h"

namespace numora {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Larger files are not read: far beyond any settings file or history the program writes, and
// more than it should take into memory for one.
constexpr size_t kLargestWholeFile = size_t{1} << 30;

// A device or a pipe is not read whole: it may never end, or never be written.
const std::error_category& NotAFileCategory() {
    static const class : public std::error_category {
    public:
        const char* name() const noexcept override { return "whole file"; }
        std::string message(int) const override { return "Not a regular file"; }
    } category;
    return category;
}

// Why the open file cannot be read whole; no error when it can, with its status.
std::error_code UnreadableWhole(int fd, struct stat& status) {
    if (::fstat(fd, &status) != 0)
        return LastError();
    if (S_ISDIR(status.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode))
        return {1, NotAFileCategory()};
    if (static_cast<uintmax_t>(status.st_size) > kLargestWholeFile)
        return std::make_error_code(std::errc::file_too_large);
    return {};
}

// Writes all bytes, flushes them to the disk and closes fd.
std::error_code WriteAllAndClose(int fd, std::string_view bytes) {
    std::error_code error;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = LastError();
            break;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    // EINVAL: a device that has nothing to flush.
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = LastError();
    if (::close(fd) != 0 && !error)
        error = LastError();
    return error;
}

// Creates a file of a new name beside path; returns its descriptor, or -1 with errno set.
int CreateFileBeside(const std::string& path, std::string& created) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        created = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

// Best effort: makes the rename itself survive a crash.
void FlushFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::error_code ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    // Without waiting, so that a pipe nobody writes cannot hold the program at the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return LastError();
    struct stat status {};
    if (const std::error_code error = UnreadableWhole(fd, status)) {
        ::close(fd);
        return error;
    }
    // Read straight into the string, sized for the whole file when its size is known; a file
    // that grows meanwhile, or one of no known size such as one of /proc, makes more room as it
    // goes.
    constexpr size_t kLeastRoom = 1 << 16;
    const size_t expected =
        status.st_size > 0 ? static_cast<size_t>(status.st_size) + 1 : kLeastRoom;
    std::error_code error;
    size_t filled = 0;
    bytes.resize(expected);
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got > 0) {
            filled += static_cast<size_t>(got);
            if (filled > kLargestWholeFile) {  // it grew while it was read
                error = std::make_error_code(std::errc::file_too_large);
                break;
            }
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            error = LastError();
            break;
        }
    }
    bytes.resize(filled);
    ::close(fd);
    return error;
}

std::error_code WriteWholeFile(const std::string& path, std::string_view bytes) {
    std::string target = path;
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        // A device or a pipe cannot be replaced, only written; a folder fails to open, and so
        // does a pipe that nobody reads, rather than wait for a reader.
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return LastError();
        return WriteAllAndClose(fd, bytes);
    }
    if (exists) {
        std::error_code error;
        target = std::filesystem::canonical(path, error).string();
        if (error)
            return error;
    }

    std::string temporary;
    const int fd = CreateFileBeside(target, temporary);
    if (fd < 0)
        return LastError();
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);
    std::error_code error = WriteAllAndClose(fd, bytes);
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    FlushFolderOf(target);
    return {};
}

void CreateWholeFile(const std::string& path, std::string_view bytes) {
    if (const std::error_code error = WriteWholeFile(path, bytes)) {
        throw FileError(CannotCreateFileText(path, error.message()));
    }
}

}  // namespace numora
