// Paths held as UTF-8 texts, given to and taken from the standard library's filesystem calls,
// which on Windows would otherwise read a narrow text in the ANSI code page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace numora {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace numora
