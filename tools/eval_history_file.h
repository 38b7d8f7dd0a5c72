// The history file that numora-eval's sessions at a terminal share, on the systems where
// numora-eval edits lines (POSIX; eval_history_file_posix.cpp).
//
// Each line goes to the end of the file in one write as soon as it is typed, so a session keeps
// its lines however it ends, and sessions running at once keep each other's. Only the trim
// replaces the file, under an exclusive lock that the appends wait for, so that no line appended
// meanwhile is lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numora {

// How far past kKeptEvalLines a session lets the file grow before it trims it again.
inline constexpr size_t kEvalLinesMargin = 100;

class EvalHistoryFile {
public:
    explicit EvalHistoryFile(std::string path) : path_(std::move(path)) {}

    // Cuts the file to its latest kKeptEvalLines lines, replacing it at once, and returns them;
    // makes the file and its folder when they are missing. A path that names a device, such as
    // /dev/null, has no lines and is not cut. Raises FileError.
    std::vector<std::string> Trim();

    // Adds the line at the end of the file, and trims it when this session's appends have taken
    // it kEvalLinesMargin lines past the kept ones. Raises FileError.
    void Append(std::string_view line);

private:
    std::string path_;
    size_t lines_ = 0;  // in the file, as far as this session knows
};

}  // namespace numora
