// The errors of the settings and history files, and every message they give.
#pragma once

#include <string_view>
#include <system_error>

#include "base/errors.h"
#include "base/message.h"
#include "base/translation_marks.h"

namespace numora {

// A file that cannot be read or written, or a history record that cannot be read.
class FileError : public MessageError {
public:
    using MessageError::MessageError;
};

// Settings file. A reason is added only for a file marked read-only, a mark that the user made and
// can take off: "Unable to write to <path>. The file is read-only".
Message UnableToWrite(std::string_view path, const std::error_code& reason = {});

// Files written or read whole: "Cannot create file "<path>". <reason>", "Cannot open file ...".
Message CannotCreateFile(std::string_view path, const std::error_code& reason);
Message CannotOpenFile(std::string_view path, const std::error_code& reason);

// The reason for a failure: the system's own words (ReasonText), or ours for a file that is not
// read or replaced whole.
Message ReasonMessage(const std::error_code& reason);

// The reasons of a refusal to read or replace a file whole.
inline constexpr const char* kNotRegularFile =
    QT_TRANSLATE_NOOP("numora::Message", "Not a regular file");
inline constexpr const char* kFileIsReadOnly =
    QT_TRANSLATE_NOOP("numora::Message", "The file is read-only");

// History record.
inline constexpr std::string_view kInvalidStreamFormat =
    QT_TRANSLATE_NOOP("numora::Message", "Invalid stream format");
inline constexpr std::string_view kStreamReadError =
    QT_TRANSLATE_NOOP("numora::Message", "Stream read error");
inline constexpr std::string_view kInvalidPropertyValue =
    QT_TRANSLATE_NOOP("numora::Message", "Invalid property value");
Message PropertyDoesNotExist(std::string_view property);
Message ErrorReadingProperty(std::string_view component, std::string_view property, Message reason);

}  // namespace numora
