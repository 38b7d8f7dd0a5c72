/*
 * Feeds the process's environment to PosixUiLanguages, an unset variable counting as an empty one.
 */
#include "translations/user_languages.h"

#include <cstdlib>

namespace numora {

std::vector<std::string> UserUiLanguages() {
    return PosixUiLanguages([](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    });
}

}  // namespace numora
