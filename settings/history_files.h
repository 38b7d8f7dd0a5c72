// The history file and its plain text copy.
#pragma once

#include <cstdint>
#include <string>

#include "settings/history_record.h"

namespace numora {

// Replaces the history file with the record of lines (Windows-1252) and the list's item height.
// Raises FileError "Cannot create file "<path>". <reason>"; the old file is then intact.
void SaveHistoryFile(const std::string& path, const HistoryLines& lines, int32_t itemHeight);

// Reads the history file. A missing file gives no lines and no error; one that cannot be opened
// gives the error "Cannot open file "<path>". <reason>".
HistoryReadResult LoadHistoryFile(const std::string& path);

// Replaces the history text: every line in UTF-8 followed by CR LF, no byte-order mark; no lines
// give an empty file. A symbolic link of that name is replaced, never written through. Raises
// FileError as SaveHistoryFile does.
void SaveHistoryText(const std::string& path, const HistoryLines& lines);

}  // namespace numora
