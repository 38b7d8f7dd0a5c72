// Files read whole, and files replaced whole so that a crash or a full disk never leaves half a
// file.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace numora {

// Reads the whole file into bytes. A device or a pipe ("Not a regular file") and a file of more
// than a gigabyte (file_too_large) are refused unread; a folder gives is_a_directory.
[[nodiscard]] std::error_code ReadWholeFile(const std::string& path, std::string& bytes);

// What a write does when path is a symbolic link: replace the file it points to, as for the user's
// own settings and history kept elsewhere; or replace the link itself, for a file that only this
// program makes, so that it never writes through a link into another file.
enum class AtALink { ReplaceTarget, ReplaceLink };

// Writes bytes to a new file in the folder of path, flushes it to the disk and renames it over
// path: afterwards path holds either its old content or all of bytes. The mode of an old file is
// kept. A device or pipe is written in place.
[[nodiscard]] std::error_code WriteWholeFile(const std::string& path, std::string_view bytes,
                                             AtALink atALink = AtALink::ReplaceTarget);

// WriteWholeFile, raising FileError "Cannot create file "<path>". <reason>" when it fails.
void CreateWholeFile(const std::string& path, std::string_view bytes,
                     AtALink atALink = AtALink::ReplaceTarget);

}  // namespace numora
