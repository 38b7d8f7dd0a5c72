// The text of a settings file: named sections in square brackets, lines of key=value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numora {

// The line end of a text that has none yet: the system's own, as its text editor writes them.
#ifdef _WIN32
inline constexpr std::string_view kNewLineEnding = "\r\n";
#else
inline constexpr std::string_view kNewLineEnding = "\n";
#endif

// One value to write. Names and value are single lines.
struct IniEntry {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// The value of key in section, without the blanks around it and without one pair of enclosing
// double or single quotes; nullopt when the key is missing. Names are matched without regard to
// case; where a name repeats, its first section and the first key in it count.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// A missing key reads as the default; a key with an empty value as the empty text.
std::string ReadIniString(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view defaultValue);

// A missing key, an empty value or one that is no integer (ReadIntegerText) reads as the default.
int32_t ReadIniInteger(std::string_view text, std::string_view section, std::string_view key,
                       int32_t defaultValue);

// The text with the entry written: the key's value replaced where it stands, or else a line added
// at the end of the key's section, or else the section added at the end of the text. All other
// lines stay byte for byte; added lines end as the text's first line does (kNewLineEnding when it
// has none).
std::string WithIniValue(std::string_view text, const IniEntry& entry);

}  // namespace numora
