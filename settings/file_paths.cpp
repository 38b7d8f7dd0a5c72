/*
 * Derives the data file paths from the executable's path by text alone, without touching the disk.
 */
#include "settings/file_paths.h"

#include "settings/utf8_path.h"

namespace numora {
namespace {

std::string WithExtension(std::string_view executablePath, std::string_view extension) {
    // Just the last extension is replaced: "numora-1.2" gives "numora-1.ini", since ".2" counts as
    // the extension.
    return Utf8FromPath(PathFromUtf8(executablePath).replace_extension(extension));
}

}  // namespace

std::string SettingsFilePath(std::string_view executablePath) {
    return WithExtension(executablePath, ".ini");
}

std::string HistoryFilePath(std::string_view executablePath) {
    return WithExtension(executablePath, ".dat");
}

std::string HistoryTextFilePath(std::string_view executablePath) {
    return Utf8FromPath(PathFromUtf8(executablePath).replace_filename("history.txt"));
}

}  // namespace numora
