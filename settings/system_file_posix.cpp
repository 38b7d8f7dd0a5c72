/*
 * Implements the file calls on POSIX descriptors and turns each failure into an error_code from
 * errno. A SystemFile goes from one of the three open calls, which share Open, through reading or
 * writing to Close, which the destructor also runs. To replace a file durably, the new file's
 * bytes must be flushed with FlushToDisk before RenameOver, which flushes only the folder.
 */
#include "settings/system_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace numora {
namespace {

// Must run directly after the failed call, before another one can change errno. The generic
// category holds POSIX numbers, which lets callers compare with std::errc values.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// O_CLOEXEC keeps the descriptor from programs this one starts, and the mode matters only when
// O_CREAT is given, less the process's umask. The handle is set only on success and without
// closing an earlier one, so an object must be closed before it is opened again.
std::error_code Open(const std::string& path, int flags, std::intptr_t& handle) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        return LastError();
    handle = fd;
    return {};
}

FileKind KindOf(const struct stat& status) {
    return S_ISDIR(status.st_mode)   ? FileKind::folder
           : S_ISREG(status.st_mode) ? FileKind::regular
                                     : FileKind::other;
}

// Best effort: makes a rename in the folder of file survive a crash.
void FlushFolderOf(const std::string& file) {
    const std::filesystem::path path(file);
    // A bare file name has no parent path; its folder is the current one.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SystemFile::~SystemFile() {
    (void)Close();
}

std::error_code SystemFile::OpenToRead(const std::string& path) {
    return Open(path, O_RDONLY | O_NONBLOCK, handle_);
}

std::error_code SystemFile::OpenToWrite(const std::string& path) {
    // On a pipe that nobody reads, O_NONBLOCK makes the open fail at once with ENXIO.
    return Open(path, O_WRONLY | O_TRUNC | O_NONBLOCK, handle_);
}

std::error_code SystemFile::CreateNew(const std::string& path) {
    // O_EXCL makes the test for the name and the creation one step, so two programs cannot both
    // create the same file; a symbolic link also counts as taken.
    return Open(path, O_WRONLY | O_CREAT | O_EXCL, handle_);
}

std::error_code SystemFile::Kind(FileKind& kind, std::uintmax_t& size) const {
    struct stat status {};
    if (::fstat(Descriptor(handle_), &status) != 0)
        return LastError();
    kind = KindOf(status);
    // st_size is signed, so a value below zero is turned into 0 before the conversion could make
    // it huge.
    size = status.st_size > 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return {};
}

std::error_code SystemFile::Read(char* buffer, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t count = ::read(Descriptor(handle_), buffer, size);
        if (count >= 0) {
            got = static_cast<std::size_t>(count);
            return {};
        }
        // EINTR means a signal came before any byte was read, so the read is simply repeated.
        if (errno != EINTR)
            return LastError();
    }
}

std::error_code SystemFile::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(Descriptor(handle_), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        // write may take fewer bytes than offered; the loop goes on with the rest. An error can
        // thus come after part of the data is already written.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code SystemFile::FlushToDisk() {
    // EINVAL: a device that has nothing to flush.
    if (::fsync(Descriptor(handle_)) != 0 && errno != EINVAL)
        return LastError();
    return {};
}

std::error_code SystemFile::Close() {
    if (handle_ == kClosed)
        return {};
    const int fd = Descriptor(handle_);
    // Cleared before the close, so that neither a second Close nor the destructor closes the
    // number again, even after an error; the system may by then have given it to another file.
    handle_ = kClosed;
    return ::close(fd) != 0 ? LastError() : std::error_code();
}

std::error_code KindOfPath(const std::string& path, FileKind& kind) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return LastError();
    kind = KindOf(status);
    return {};
}

std::error_code RenameOver(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return LastError();
    // By now the rename has taken place, so a failed flush of the folder is not reported.
    FlushFolderOf(to);
    return {};
}

unsigned long CurrentProcessId() {
    return static_cast<unsigned long>(::getpid());
}

std::string UserDatabaseHome() {
    // sysconf gives -1 when the system names no size; 1024 is then only a first try.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the entry did not fit, so the buffer doubles until it does. Another error or an
    // unknown user ends the loop with found null, which gives the empty text.
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // pw_dir points into buffer, so the path is copied into the returned string before buffer
    // goes.
    return found != nullptr && found->pw_dir != nullptr ? found->pw_dir : "";
}

std::string ReasonText(const std::error_code& error) {
    return error.message();
}

}  // namespace numora
