#include "base/errors.h"

namespace numora {

ConversionError FloatConversionError(std::string_view text) {
    return ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

ConversionError IntegerConversionError(std::string_view text) {
    return ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

std::string StandardErrorText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

}  // namespace numora
