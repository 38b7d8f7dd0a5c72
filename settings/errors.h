// The errors of the settings and history files, and every text they show.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace numora {

// A file that cannot be read or written, or a history record that cannot be read.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Settings file. A reason is added only for a file marked read-only, a mark that the user made and
// can take off: "Unable to write to <path>. The file is read-only".
std::string UnableToWriteText(std::string_view path, const std::error_code& reason = {});

// Files written or read whole; reason is the system's explanation (ReasonText).
std::string CannotCreateFileText(std::string_view path, std::string_view reason);
std::string CannotOpenFileText(std::string_view path, std::string_view reason);

// History record.
inline constexpr std::string_view kInvalidStreamFormat = "Invalid stream format";
inline constexpr std::string_view kStreamReadError = "Stream read error";
inline constexpr std::string_view kInvalidPropertyValue = "Invalid property value";
std::string PropertyDoesNotExistText(std::string_view property);
std::string ErrorReadingPropertyText(std::string_view component, std::string_view property,
                                     std::string_view message);

}  // namespace numora
