#include "tools/eval_history_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "settings/errors.h"
#include "settings/utf8_path.h"
#include "settings/whole_file.h"
#include "tools/eval_history.h"

namespace numora {
namespace {

[[noreturn]] void ThrowCannotOpen(const std::string& path, int error) {
    throw FileError(CannotOpenFile(path, std::error_code(error, std::generic_category())));
}

// Takes the lock `how` on the open file, waiting through signals; the reason when it fails.
int Lock(int fd, int how) {
    while (::flock(fd, how) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Writes all of bytes, in one write unless the system takes fewer; the reason when it fails.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// The history file opened and locked, `lock` being LOCK_SH to append or LOCK_EX to replace it.
// A trim may rename a new file over the path while this one waits for the lock on the old file;
// then the new one is opened and locked instead.
class LockedFile {
public:
    LockedFile(const std::string& path, int flags, int lock) {
        for (;;) {
            fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
            if (fd_ < 0)
                ThrowCannotOpen(path, errno);
            if (const int error = Lock(fd_, lock)) {
                ::close(fd_);
                ThrowCannotOpen(path, error);
            }
            struct stat named {};
            if (::fstat(fd_, &status_) == 0 && ::stat(path.c_str(), &named) == 0 &&
                named.st_dev == status_.st_dev && named.st_ino == status_.st_ino)
                return;
            ::close(fd_);
        }
    }
    ~LockedFile() { ::close(fd_); }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    int Descriptor() const { return fd_; }
    bool IsRegular() const { return S_ISREG(status_.st_mode); }

private:
    int fd_ = -1;
    struct stat status_ {};
};

}  // namespace

std::vector<std::string> EvalHistoryFile::Trim() {
    std::error_code ignored;  // a folder that cannot be made fails the opening below
    std::filesystem::create_directories(PathFromUtf8(path_).parent_path(), ignored);
    const LockedFile file(path_, O_RDONLY | O_CREAT, LOCK_EX);
    std::vector<std::string> lines;
    if (file.IsRegular()) {
        std::string text;
        if (const std::error_code error = ReadWholeFile(path_, text))
            throw FileError(CannotOpenFile(path_, error));
        const std::string kept = KeptEvalHistory(text);
        if (kept != text)
            CreateWholeFile(path_, kept);
        lines = EvalHistoryLines(kept);
    }
    lines_ = lines.size();
    return lines;
}

void EvalHistoryFile::Append(std::string_view line) {
    {
        const LockedFile file(path_, O_WRONLY | O_APPEND | O_CREAT, LOCK_SH);
        int error = WriteAll(file.Descriptor(), std::string(line) + '\n');
        // EINVAL: a device such as /dev/null has nothing to flush.
        if (error == 0 && ::fsync(file.Descriptor()) != 0 && errno != EINVAL)
            error = errno;
        if (error != 0)
            throw FileError(
                CannotCreateFile(path_, std::error_code(error, std::generic_category())));
    }
    if (++lines_ > kKeptEvalLines + kEvalLinesMargin)
        Trim();
}

}  // namespace numora
