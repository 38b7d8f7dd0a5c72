/*
 * Stores the lines without separators and finds them by their end offsets, so empty lines survive
 * as repeated offsets.
 */
#include "settings/history_lines.h"

#include <algorithm>

namespace numora {

HistoryLines::HistoryLines(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        push_back(line);
}

HistoryLines::HistoryLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        push_back(line);
}

std::string_view HistoryLines::operator[](size_t index) const {
    const size_t start = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(text_).substr(start, ends_[index] - start);
}

void HistoryLines::reserve(size_t count, size_t bytes) {
    ends_.reserve(ends_.size() + count);
    text_.reserve(text_.size() + bytes);
}

void HistoryLines::push_back(std::string_view line) {
    text_ += line;
    ends_.push_back(text_.size());
}

void HistoryLines::clear() {
    text_.clear();
    ends_.clear();
}

bool HistoryLines::operator==(const std::vector<std::string>& lines) const {
    return std::equal(begin(), end(), lines.begin(), lines.end());
}

}  // namespace numora
