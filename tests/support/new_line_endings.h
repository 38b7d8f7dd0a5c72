// The text of a new settings file, written with "\n", as the system's own line ends make it.
#pragma once

#include <string>
#include <string_view>

#include "settings/ini_text.h"

namespace numora {

inline std::string WithNewLineEndings(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\n')
            result += kNewLineEnding;
        else
            result += c;
    }
    return result;
}

}  // namespace numora
