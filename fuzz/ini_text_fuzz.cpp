// The settings file text: a value written into any text reads back as written, and the write
// leaves every other line and every other value as it was.
//
// Input: five lines (section, key, value, and a second section and key to watch), then the text.
// Names and value are single lines. In any text, the written value reads back as written when
// - the section has no "]" and no blank (space or tab) at either end,
// - the key has no "=", no blank at either end and does not begin with "[",
// - the value has no blank at either end, does not end with a carriage return and is not enclosed
//   in a pair of equal quotes.
// Break any one of these and some text reads back otherwise: the reader trims names and values,
// unquotes values, ends a section name at its first "]" and a key at the first "=", takes a line
// beginning with "[" and holding a "]" for a section, and a carriage return before the end of a
// line for part of the line ending.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_text.h"
#include "settings/integer_text.h"
#include "settings/same_name.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool HasOuterBlank(std::string_view s) {
    return !s.empty() && (IsBlank(s.front()) || IsBlank(s.back()));
}

bool SectionReadsBack(std::string_view section) {
    return section.find(']') == std::string_view::npos && !HasOuterBlank(section);
}

bool KeyReadsBack(std::string_view key) {
    return key.find('=') == std::string_view::npos && !HasOuterBlank(key) && !key.starts_with('[');
}

bool ValueReadsBack(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return !HasOuterBlank(value) && !value.ends_with('\r') && !quoted;
}

// Takes the text up to the next line feed off the front of rest; nullopt when there is none.
std::optional<std::string_view> TakeLine(std::string_view& rest) {
    const size_t newline = rest.find('\n');
    if (newline == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = rest.substr(0, newline);
    rest.remove_prefix(newline + 1);
    return line;
}

// The written text is the old one with one stretch replaced; that stretch (the old value) holds
// no line break, so every other line is kept byte for byte.
bool KeepsOtherLines(std::string_view before, std::string_view after) {
    size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    return removed.find('\n') == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const auto section = TakeLine(rest);
    const auto key = TakeLine(rest);
    const auto value = TakeLine(rest);
    const auto otherSection = TakeLine(rest);
    const auto otherKey = TakeLine(rest);
    if (!otherKey)
        return 0;
    const std::string_view text = rest;

    // Reading never fails, whatever the text.
    const std::optional<std::string> otherBefore =
        numora::FindIniValue(text, *otherSection, *otherKey);
    numora::ReadIniInteger(text, *section, *key, 7);

    const std::string written = numora::WithIniValue(text, {*section, *key, *value});
    if (!KeepsOtherLines(text, written))
        std::abort();

    if (!SectionReadsBack(*section) || !KeyReadsBack(*key) || !ValueReadsBack(*value))
        return 0;

    if (numora::FindIniValue(written, *section, *key) != *value)
        std::abort();
    if (numora::ReadIniString(written, *section, *key, "default") != *value)
        std::abort();
    if (numora::ReadIniInteger(written, *section, *key, 7) !=
        numora::ReadIntegerText(*value).value_or(7)) {
        std::abort();
    }
    // Writing the same value again changes nothing.
    if (numora::WithIniValue(written, {*section, *key, *value}) != written)
        std::abort();
    // Every other value reads as before.
    const bool sameEntry =
        numora::SameName(*otherSection, *section) && numora::SameName(*otherKey, *key);
    if (!sameEntry && numora::FindIniValue(written, *otherSection, *otherKey) != otherBefore)
        std::abort();
    return 0;
}
