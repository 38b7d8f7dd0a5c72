/*
 * Chooses the history file's path, and splits and trims its text, without touching the disk
 * itself.
 */
#include "tools/eval_history.h"

namespace numora {

std::string EvalHistoryPath(const char* xdgStateHome, const std::string& home) {
    std::string folder;
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/')
        folder = xdgStateHome;
    else if (!home.empty())
        folder = home + "/.local/state";
    else
        return "";
    return folder + "/numora/eval_history";
}

std::vector<std::string> EvalHistoryLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.emplace_back(text.substr(start, end - start));
    // Text after the last line end is a line too; a text that ends in one adds no empty line.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string KeptEvalHistory(std::string_view text) {
    const std::vector<std::string> lines = EvalHistoryLines(text);
    // The comparison keeps the unsigned subtraction from wrapping; 1003 lines give 3, which drops
    // the three oldest.
    const size_t first = lines.size() > kKeptEvalLines ? lines.size() - kKeptEvalLines : 0;
    std::string kept;
    for (size_t i = first; i < lines.size(); ++i)
        kept += lines[i] + '\n';
    return kept;
}

}  // namespace numora
