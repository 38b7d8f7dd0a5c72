#include "base/errors.h"

#include "base/codepage.h"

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

std::string Utf8MessageOf(const std::exception& error) {
    if (dynamic_cast<const EngineError*>(&error) != nullptr)
        return Cp1252ToUtf8(error.what());
    return error.what();
}

}  // namespace numora
