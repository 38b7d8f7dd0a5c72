#include "settings/file_paths.h"

#include <filesystem>

namespace numora {
namespace {

std::string WithExtension(std::string_view executablePath, std::string_view extension) {
    return std::filesystem::path(executablePath).replace_extension(extension).string();
}

}  // namespace

std::string SettingsFilePath(std::string_view executablePath) {
    return WithExtension(executablePath, ".ini");
}

std::string HistoryFilePath(std::string_view executablePath) {
    return WithExtension(executablePath, ".dat");
}

}  // namespace numora
