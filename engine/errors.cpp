/*
 * Ends a message with a full stop, unless its last character's code is "." or lower, as ")" is.
 */
#include "engine/errors.h"

namespace numora {

std::string StandardErrorText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace numora
