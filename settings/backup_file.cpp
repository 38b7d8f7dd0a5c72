/*
 * Tries numbered names until one can be taken, with the way of filling the name passed in as a
 * callback. The callback's error code steers the search: file_exists moves on to the next number,
 * another error ends it with an exception. CopyUnderFreeName reads the original before it claims a
 * name, so a failed read leaves no new file behind.
 */
#include "settings/backup_file.h"

#include <filesystem>

#include "settings/errors.h"
#include "settings/system_file.h"
#include "settings/utf8_path.h"
#include "settings/whole_file.h"

namespace numora {

std::string KeepUnderFreeName(const std::string& path, std::string_view suffix,
                              const KeepAs& keep) {
    for (int number = 1;; ++number) {
        const std::string name =
            path + std::string(suffix) + (number > 1 ? std::to_string(number) : "");
        std::error_code error;
        keep(name, error);
        if (error == std::errc::file_exists)
            continue;
        if (error)
            throw FileError(CannotCreateFile(name, error));
        return name;
    }
}

std::string CopyUnderFreeName(const std::string& path, std::string_view suffix) {
    std::string bytes;
    if (const std::error_code error = ReadWholeFile(path, bytes)) {
        throw FileError(CannotOpenFile(path, error));
    }
    const KeepAs copyAs = [&bytes](const std::string& backup, std::error_code& error) {
        // Claim the name first: creating it anew fails when it is taken.
        SystemFile claim;
        error = claim.CreateNew(backup);
        if (error)
            return;
        (void)claim.Close();
        // The claim has left an empty file under the name, so a failed write must remove it again.
        try {
            CreateWholeFile(backup, bytes);
        } catch (const FileError&) {
            // A separate code keeps a failed removal from replacing the exception that is
            // rethrown.
            std::error_code ignored;
            std::filesystem::remove(PathFromUtf8(backup), ignored);
            throw;
        }
    };
    return KeepUnderFreeName(path, suffix, copyAs);
}

}  // namespace numora
