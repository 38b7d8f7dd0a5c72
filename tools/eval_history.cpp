#include "tools/eval_history.h"

#include <filesystem>

#include "settings/utf8_path.h"
#include "settings/whole_file.h"

namespace numora {

std::string EvalHistoryPath(const char* xdgStateHome, const char* home) {
    std::string folder;
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/')
        folder = xdgStateHome;
    else if (home != nullptr && home[0] != '\0')
        folder = std::string(home) + "/.local/state";
    else
        return "";
    return folder + "/numora/eval_history";
}

std::vector<std::string> ReadEvalHistory(const std::string& path) {
    std::string text;
    std::vector<std::string> lines;
    if (ReadWholeFile(path, text))
        return lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

void WriteEvalHistory(const std::string& path, const std::vector<std::string>& lines) {
    std::error_code ignored;  // a folder that cannot be made fails the write below
    std::filesystem::create_directories(PathFromUtf8(path).parent_path(), ignored);
    std::string text;
    const size_t first = lines.size() > kKeptEvalLines ? lines.size() - kKeptEvalLines : 0;
    for (size_t i = first; i < lines.size(); ++i)
        text += lines[i] + '\n';
    CreateWholeFile(path, text);
}

}  // namespace numora
