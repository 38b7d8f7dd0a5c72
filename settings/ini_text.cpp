/*
 * Finds and changes single values directly in the text of a settings file, without building a
 * structure from it. FindKey scans line by line and reports byte offsets; FindIniValue cuts the
 * value out at those offsets, and WithIniValue replaces it or inserts a line there. The offsets
 * fit only the text that was scanned, so each change starts with a new scan.
 */
#include "settings/ini_text.h"

#include "settings/integer_text.h"
#include "settings/same_name.h"

namespace numora {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Where a key stands, or where it would go, in a text.
struct KeyPlace {
    bool sectionFound = false;
    size_t sectionEnd = 0;  // just after the section's last line that is not blank
    bool keyFound = false;
    size_t valueBegin = 0;  // the value as it stands, from its first character that is not blank
    size_t valueEnd = 0;
};

KeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    KeyPlace place;
    for (size_t begin = 0; begin < text.size();) {
        const size_t newline = text.find('\n', begin);
        const size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        size_t end = newline == std::string_view::npos ? text.size() : newline;
        // The carriage return of a CRLF ending is kept out of the line, so it is not part of a
        // value and stays in place when the value is replaced.
        if (end > begin && text[end - 1] == '\r')
            --end;
        const std::string_view line = text.substr(begin, end - begin);
        const std::string_view trimmed = Trim(line);

        const size_t close = trimmed.find(']');
        // A header needs its closing bracket: "[Font" without one is handled like any other line.
        if (trimmed.starts_with('[') && close != std::string_view::npos) {
            // Any further header ends the search, even one that repeats the section's name, so
            // keys in a second section of that name are not seen.
            if (place.sectionFound)
                break;
            place.sectionFound = SameName(Trim(trimmed.substr(1, close - 1)), section);
            if (place.sectionFound)
                place.sectionEnd = next;
        } else if (place.sectionFound && !trimmed.empty()) {
            // Blank lines do not move sectionEnd, so a new key goes above the blank lines that
            // separate two sections. In "[A]\nx=1\n\n[B]\n" the end of section A is offset 8,
            // where the blank line starts.
            place.sectionEnd = next;
            const size_t equals = line.find('=');
            if (equals != std::string_view::npos && SameName(Trim(line.substr(0, equals)), key)) {
                const size_t value = line.find_first_not_of(kBlanks, equals + 1);
                place.keyFound = true;
                // For a key with nothing but blanks after the equals sign, the value is the empty
                // range at the end of the line, and a new value is inserted there.
                place.valueBegin = begin + (value == std::string_view::npos ? line.size() : value);
                place.valueEnd = end;
                return place;
            }
        }
        begin = next;
    }
    return place;
}

std::string_view LineEndingOf(std::string_view text) {
    const size_t newline = text.find('\n');
    if (newline == std::string_view::npos)
        return kNewLineEnding;
    // The first line decides for the whole text; the test for newline > 0 covers a text that
    // begins with a line feed.
    return newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
    const KeyPlace place = FindKey(text, section, key);
    if (!place.keyFound)
        return std::nullopt;
    std::string_view value = Trim(text.substr(place.valueBegin, place.valueEnd - place.valueBegin));
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    // Blanks were trimmed before this, so those inside the quotes remain part of the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

std::string ReadIniString(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view defaultValue) {
    return FindIniValue(text, section, key).value_or(std::string(defaultValue));
}

int32_t ReadIniInteger(std::string_view text, std::string_view section, std::string_view key,
                       int32_t defaultValue) {
    const std::optional<std::string> value = FindIniValue(text, section, key);
    if (!value)
        return defaultValue;
    return ReadIntegerText(*value).value_or(defaultValue);
}

std::string WithIniValue(std::string_view text, const IniEntry& entry) {
    const KeyPlace place = FindKey(text, entry.section, entry.key);
    std::string result(text);
    if (place.keyFound) {
        // The replaced range holds the old value as it stands in the file, so its quotes and
        // trailing blanks go with it.
        return result.replace(place.valueBegin, place.valueEnd - place.valueBegin, entry.value);
    }
    const std::string_view ending = LineEndingOf(text);
    // With y=2 for section A in "[A]\nx=1", this is offset 7; the unfinished last line first gets
    // its line end, giving "[A]\nx=1\ny=2\n".
    const size_t at = place.sectionFound ? place.sectionEnd : text.size();
    std::string added;
    // A last line cut off after its carriage return already reads as ended; the line feed
    // completes that ending, where a whole one would leave the return inside the line.
    if (at > 0 && text[at - 1] != '\n')
        added += text[at - 1] == '\r' ? std::string_view("\n") : ending;
    if (!place.sectionFound) {
        added.append("[").append(entry.section).append("]").append(ending);
    }
    added.append(entry.key).append("=").append(entry.value).append(ending);
    return result.insert(at, added);
}

}  // namespace numora
