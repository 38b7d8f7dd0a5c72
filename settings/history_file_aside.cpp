#include "settings/history_file_aside.h"

#include <filesystem>
#include <system_error>

#include "settings/backup_file.h"
#include "settings/errors.h"
#include "settings/utf8_path.h"

namespace numora {

namespace fs = std::filesystem;

std::string KeepRefusedHistoryFile(const std::string& path) {
    try {
        return CopyUnderFreeName(path, ".bad");
    } catch (const FileError&) {
        std::error_code error;
        if (!fs::is_regular_file(PathFromUtf8(path), error))
            throw;
        // A rename cannot refuse to overwrite, so the name is looked at first; only this
        // program, of which one window runs on the files, makes these names.
        const KeepAs moveAs = [&path](const std::string& name, std::error_code& moving) {
            if (fs::exists(fs::symlink_status(PathFromUtf8(name), moving))) {
                moving = std::make_error_code(std::errc::file_exists);
            } else {
                fs::rename(PathFromUtf8(path), PathFromUtf8(name), moving);
            }
        };
        return KeepUnderFreeName(path, ".bad", moveAs);
    }
}

std::string KeepOriginalHistoryFile(const std::string& path) {
    return CopyUnderFreeName(path, ".original");
}

}  // namespace numora
