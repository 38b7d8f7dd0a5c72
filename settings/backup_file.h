// A copy of a file that could not be read, kept before the program overwrites it.
#pragma once

#include <string>

namespace numora {

// Copies the file to a new file beside it: path + ".bad", or ".bad2", ".bad3" and so on when that
// name is taken; an existing file is never overwritten. Returns the copy's path. Raises FileError
// ("Cannot open file ..." for the original, "Cannot create file ..." for the copy).
std::string BackUpUnreadableFile(const std::string& path);

}  // namespace numora
