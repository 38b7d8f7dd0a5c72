// Keeping a file under a new name beside it before the program overwrites it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace numora {

// Puts the file at the name it is given, setting std::errc::file_exists when that name is taken.
using KeepAs = std::function<void(const std::string& name, std::error_code& error)>;

// Keeps a file under the first free name of path + suffix, then path + suffix + "2", "3" and so
// on; an existing file is never overwritten. Returns the name. Raises FileError ("Cannot create
// file ...") when keep fails for another reason.
std::string KeepUnderFreeName(const std::string& path, std::string_view suffix, const KeepAs& keep);

// Copies a file, read whole, to the first free name of path + suffix (path + ".bad", ".bad2", ...),
// written whole and flushed, so that a crash never leaves an empty or partial copy. Returns the
// copy's path. Raises FileError ("Cannot open file ..." for the original, "Cannot create file ..."
// for the copy).
std::string CopyUnderFreeName(const std::string& path, std::string_view suffix);

}  // namespace numora
