// The lines typed at numora-eval's prompt, kept from one session to the next.
#pragma once

#include <string>
#include <vector>

namespace numora {

// How many of the latest lines are kept.
inline constexpr size_t kKeptEvalLines = 1000;

// "$XDG_STATE_HOME/numora/eval_history", or "$HOME/.local/state/numora/eval_history" when
// XDG_STATE_HOME is unset, empty or relative; empty when neither gives a folder. Either argument
// may be null, as getenv gives it.
std::string EvalHistoryPath(const char* xdgStateHome, const char* home);

// The lines of the file, none when it cannot be read.
std::vector<std::string> ReadEvalHistory(const std::string& path);

// Writes the latest kKeptEvalLines lines, making the file's folder when it is missing. Raises
// FileError when the file cannot be written.
void WriteEvalHistory(const std::string& path, const std::vector<std::string>& lines);

}  // namespace numora
