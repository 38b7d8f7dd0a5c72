// Files read whole, and files replaced whole so that a crash or a full disk never leaves half a
// file.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace numora {

// Why a file is refused whole, where the system itself has no reason for it.
enum class WholeFileRefusal {
    notRegular = 1,  // a device or a pipe is not read whole: "Not a regular file"
    readOnly,        // a file that no one may write is not replaced: "The file is read-only"
};
std::error_code make_error_code(WholeFileRefusal refusal);

// Reads the whole file into bytes. A device or a pipe (notRegular) and a file of more than a
// gigabyte (file_too_large) are refused unread; a folder gives is_a_directory.
[[nodiscard]] std::error_code ReadWholeFile(const std::string& path, std::string& bytes);

// What a write does when path is a symbolic link: replace the file it points to, as for the user's
// own settings and history kept elsewhere; or replace the link itself, for a file that only this
// program makes, so that it never writes through a link into another file.
enum class AtALink { ReplaceTarget, ReplaceLink };

// Writes bytes to a new file in the folder of path, flushes it to the disk and renames it over
// path: afterwards path holds either its old content or all of bytes, and on a failure nothing
// else is left in the folder. The mode of an old file is kept. A file marked read-only (no write
// permission for anyone; the read-only attribute on Windows) is refused (readOnly) rather than
// replaced, though its folder could take the new file. A device or pipe is written in place.
[[nodiscard]] std::error_code WriteWholeFile(const std::string& path, std::string_view bytes,
                                             AtALink atALink = AtALink::ReplaceTarget);

// WriteWholeFile, raising FileError "Cannot create file "<path>". <reason>" when it fails.
void CreateWholeFile(const std::string& path, std::string_view bytes,
                     AtALink atALink = AtALink::ReplaceTarget);

}  // namespace numora

template <>
struct std::is_error_code_enum<numora::WholeFileRefusal> : std::true_type {};
