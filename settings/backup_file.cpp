#include "settings/backup_file.h"

#include <filesystem>

#include "settings/errors.h"
#include "settings/system_file.h"
#include "settings/utf8_path.h"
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
        SystemFile claim;
        const std::error_code error = claim.CreateNew(backup);
        if (error == std::errc::file_exists)
            continue;
        if (error)
            throw FileError(CannotCreateFileText(backup, error.message()));
        (void)claim.Close();
        try {
            CreateWholeFile(backup, bytes);
        } catch (const FileError&) {
            std::error_code ignored;
            std::filesystem::remove(PathFromUtf8(backup), ignored);
            throw;
        }
        return backup;
    }
}

}  // namespace numora
