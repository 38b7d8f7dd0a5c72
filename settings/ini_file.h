// The settings file on disk.
#pragma once

#include <span>
#include <string>

#include "settings/ini_text.h"

namespace numora {

// The file's text; empty when it is missing or cannot be read.
std::string ReadIniFile(const std::string& path);

// Writes the entries in order (WithIniValue), creating the file when it is missing, and replaces
// the file in one step. Raises FileError "Unable to write to <path>" when the old file cannot be
// read or the new one cannot be written; the file is then unchanged.
void WriteIniFile(const std::string& path, std::span<const IniEntry> entries);

}  // namespace numora
