#include "translations/user_languages.h"

#include <windows.h>

namespace numora {

// The display languages as Windows lists them, one after another, each ended by a null character
// and the list by another. Language names are ASCII.
std::vector<std::string> UserUiLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size))
        return {};
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    std::vector<std::string> languages;
    for (size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const size_t end = names.find(L'\0', start);
        if (end == std::wstring::npos)
            break;
        std::string language;
        for (size_t at = start; at < end; ++at)
            language += static_cast<char>(names[at]);
        languages.push_back(language);
        start = end + 1;
    }
    return languages;
}

}  // namespace numora
