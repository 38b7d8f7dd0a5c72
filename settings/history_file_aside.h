// Keeping the user's history file under a new name beside it before a save replaces it with lines
// that do not hold all of it. The new name is the path with a suffix, then with the suffix and 2,
// 3 and so on when that name is taken: a file is never overwritten.
#pragma once

#include <string>

namespace numora {

// A history file that could not be read: a copy named path + ".bad", or for a regular file that
// cannot be read whole (too large, or not readable) the file itself moved to that name. Returns
// the name. Raises FileError when there is no file to keep (a folder, a device) or it cannot be
// kept.
std::string KeepRefusedHistoryFile(const std::string& path);

// A history file whose lines held characters that are lost in the list: a copy named path +
// ".original", written whole before the history file is replaced. Returns the name; raises
// FileError when it cannot be made.
std::string KeepOriginalHistoryFile(const std::string& path);

}  // namespace numora
