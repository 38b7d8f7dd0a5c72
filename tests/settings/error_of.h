// The message of the error a call raises, for comparing error texts in one line.
#pragma once

#include <string>

namespace numora {

// The what() of the Error that call raises, or "(no error)".
template <class Error, class Call>
std::string ErrorOf(Call&& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

}  // namespace numora
