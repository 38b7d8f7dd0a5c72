#include "settings/history_file_aside.h"

#include <filesystem>
#include <system_error>

#include "settings/backup_file.h"
#include "settings/errors.h"

namespace numora {
namespace {

namespace fs = std::filesystem;

// Keeps the file at path as name; fails with file_exists when name is taken.
using KeepAs = void (*)(const fs::path& path, const fs::path& name, std::error_code& error);

std::string KeepUnderFreeName(const std::string& path, const std::string& suffix, KeepAs keep) {
    for (int number = 1;; ++number) {
        const std::string name = path + suffix + (number > 1 ? std::to_string(number) : "");
        std::error_code error;
        keep(path, name, error);
        if (error == std::errc::file_exists)
            continue;
        if (error)
            throw FileError(CannotCreateFileText(name, error.message()));
        return name;
    }
}

void CopyAs(const fs::path& path, const fs::path& name, std::error_code& error) {
    fs::copy_file(path, name, fs::copy_options::none, error);
}

// A rename cannot refuse to overwrite, so the name is looked at first; only this program, of
// which one window runs on the files, makes these names.
void MoveAs(const fs::path& path, const fs::path& name, std::error_code& error) {
    if (fs::exists(fs::symlink_status(name, error))) {
        error = std::make_error_code(std::errc::file_exists);
    } else {
        fs::rename(path, name, error);
    }
}

}  // namespace

std::string KeepRefusedHistoryFile(const std::string& path) {
    try {
        return BackUpUnreadableFile(path);
    } catch (const FileError&) {
        std::error_code error;
        if (!fs::is_regular_file(path, error))
            throw;
        return KeepUnderFreeName(path, ".bad", MoveAs);
    }
}

std::string KeepOriginalHistoryFile(const std::string& path) {
    return KeepUnderFreeName(path, ".original", CopyAs);
}

}  // namespace numora
