/*
 * Moves the history between memory and disk, leaving the record format to the encoder and decoder
 * and the file access to the whole-file functions.
 */
#include "settings/history_files.h"

#include "base/codepage.h"
#include "settings/errors.h"
#include "settings/whole_file.h"

namespace numora {

void SaveHistoryFile(const std::string& path, const HistoryLines& lines, int32_t itemHeight) {
    CreateWholeFile(path, EncodeHistoryRecord(lines, itemHeight));
}

HistoryReadResult LoadHistoryFile(const std::string& path) {
    std::string bytes;
    const std::error_code error = ReadWholeFile(path, bytes);
    // Must come before the general check, or a history not yet saved would be reported as an
    // error.
    if (error == std::errc::no_such_file_or_directory)
        return {};
    if (error)
        return {{}, CannotOpenFile(path, error)};
    return DecodeHistoryRecord(bytes);
}

void SaveHistoryText(const std::string& path, const HistoryLines& lines) {
    std::string text;
    for (const std::string_view line : lines) {
        text += Cp1252ToUtf8(line);
        text += "\r\n";
    }
    CreateWholeFile(path, text, AtALink::ReplaceLink);
}

}  // namespace numora
