// The languages the user asks the programs to speak, read without Qt.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace numora {

// The languages the user asked for, most wanted first, as POSIX programs read them from the
// environment: LANGUAGE's list, unless the messages' locale (LC_ALL, else LC_MESSAGES, else
// LANG) is "C" or "POSIX", which turns every translation off; then that locale itself. A name
// keeps its region and loses its character map and modifier ("de_DE.UTF-8" gives "de_DE").
std::vector<std::string> PosixUiLanguages(
    const std::function<std::string(const char*)>& environment);

// The user's languages: PosixUiLanguages of the process's environment on POSIX systems, the
// user's display languages ("de-DE") on Windows.
std::vector<std::string> UserUiLanguages();

// Whether a language name means English: "en", "en_GB", "en-US".
bool IsEnglish(std::string_view language);

}  // namespace numora
