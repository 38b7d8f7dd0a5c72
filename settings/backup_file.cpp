#include "settings/backup_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "settings/errors.h"
#include "settings/whole_file.h"

namespace numora {

std::string BackUpUnreadableFile(const std::string& path) {
    std::string bytes;
    if (const std::error_code error = ReadWholeFile(path, bytes)) {
        throw FileError(CannotOpenFileText(path, error.message()));
    }
    for (int number = 1;; ++number) {
        const std::string backup = path + ".bad" + (number > 1 ? std::to_string(number) : "");
        // Claim the name first: creating it anew fails when it is taken.
        const int fd = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw FileError(CannotCreateFileText(backup, std::strerror(errno)));
        ::close(fd);
        try {
            CreateWholeFile(backup, bytes);
        } catch (const FileError&) {
            ::unlink(backup.c_str());
            throw;
        }
        return backup;
    }
}

}  // namespace numora
