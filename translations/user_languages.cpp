/*
 * Turns the locale variables, read through the caller's function, into an ordered list of language
 * names, and tells whether such a name means English.
 */
#include "translations/user_languages.h"

namespace numora {
namespace {

std::string WithoutCharacterMap(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

}  // namespace

std::vector<std::string> PosixUiLanguages(
    const std::function<std::string(const char*)>& environment) {
    std::string messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = WithoutCharacterMap(environment(name));
        if (!messages.empty())
            break;
    }
    // With LC_ALL=C, even LANGUAGE=de gives an empty list.
    if (messages.empty() || messages == "C" || messages == "POSIX")
        return {};
    std::vector<std::string> languages;
    const std::string list = environment("LANGUAGE");
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        // Empty entries are skipped: "de::fr" gives "de" and "fr".
        if (end > start)
            languages.push_back(WithoutCharacterMap(list.substr(start, end - start)));
        start = end + 1;
    }
    languages.push_back(messages);
    return languages;
}

// The language part must end after "en", so "en_GB" passes and "enm" does not.
bool IsEnglish(std::string_view language) {
    return language.starts_with("en") &&
           (language.size() == 2 || language[2] == '_' || language[2] == '-');
}

}  // namespace numora
