// The lines of a history, Windows-1252 texts, kept end to end in one buffer: a long history takes
// little more memory than its text, and a line stored allocates nothing of its own.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace numora {

class HistoryLines {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const HistoryLines* lines, size_t index) : lines_(lines), index_(index) {}

        std::string_view operator*() const { return (*lines_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const HistoryLines* lines_ = nullptr;
        size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    HistoryLines() = default;
    HistoryLines(std::initializer_list<std::string_view> lines);
    // Implicit, so that lines held in a vector can be passed as they are.
    HistoryLines(const std::vector<std::string>& lines);

    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](size_t index) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Makes room for count more lines of bytes characters in all.
    void reserve(size_t count, size_t bytes);
    void push_back(std::string_view line);
    void clear();

    bool operator==(const HistoryLines&) const = default;
    bool operator==(const std::vector<std::string>& lines) const;

private:
    std::string text_;
    std::vector<size_t> ends_;  // where each line ends in text_
};

}  // namespace numora
