// The lines typed at numora-eval's prompt, kept from one session to the next in a text file of
// one line each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numora {

// How many of the latest lines are kept.
inline constexpr size_t kKeptEvalLines = 1000;

// "$XDG_STATE_HOME/numora/eval_history", or "<home>/.local/state/numora/eval_history" when
// XDG_STATE_HOME is unset, empty or relative; empty when neither gives a folder. xdgStateHome is
// as getenv gives it, null when unset; home is the user's home folder (HomeFolder), empty when
// there is none.
std::string EvalHistoryPath(const char* xdgStateHome, const std::string& home);

// The lines of a history file's text; a last line may lack its line end.
std::vector<std::string> EvalHistoryLines(std::string_view text);

// The text of the latest kKeptEvalLines lines of `text`, each ended by a line end, so that a line
// added at the end of the file begins a line of its own.
std::string KeptEvalHistory(std::string_view text);

}  // namespace numora
