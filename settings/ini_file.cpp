/*
 * Handles the settings file as one string: WriteIniFile loads the old text, applies each entry to
 * the result of the one before, and only then writes the whole.
 */
#include "settings/ini_file.h"

#include "settings/errors.h"
#include "settings/whole_file.h"

namespace numora {

std::string ReadIniFile(const std::string& path) {
    std::string text;
    // Whatever a failed read left in text is dropped, so the caller gets the whole file or
    // nothing.
    if (ReadWholeFile(path, text))
        text.clear();
    return text;
}

void WriteIniFile(const std::string& path, std::span<const IniEntry> entries) {
    std::string text;
    const std::error_code readError = ReadWholeFile(path, text);
    // A missing file is no error here, but any other failure stops before the write, which would
    // replace settings that were never read.
    if (readError && readError != std::errc::no_such_file_or_directory) {
        throw FileError(UnableToWrite(path));
    }
    for (const IniEntry& entry : entries)
        text = WithIniValue(text, entry);
    if (const std::error_code error = WriteWholeFile(path, text))
        throw FileError(UnableToWrite(path, error));
}

}  // namespace numora
