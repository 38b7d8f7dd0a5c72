#include "settings/errors.h"

#include "settings/whole_file.h"

namespace numora {

std::string UnableToWriteText(std::string_view path, const std::error_code& reason) {
    std::string text = "Unable to write to " + std::string(path);
    if (reason == WholeFileRefusal::readOnly)
        text += ". " + reason.message();
    return text;
}

std::string CannotCreateFileText(std::string_view path, std::string_view reason) {
    return "Cannot create file \"" + std::string(path) + "\". " + std::string(reason);
}

std::string CannotOpenFileText(std::string_view path, std::string_view reason) {
    return "Cannot open file \"" + std::string(path) + "\". " + std::string(reason);
}

std::string PropertyDoesNotExistText(std::string_view property) {
    return "Property " + std::string(property) + " does not exist";
}

std::string ErrorReadingPropertyText(std::string_view component, std::string_view property,
                                     std::string_view message) {
    return "Error reading " + std::string(component) + "." + std::string(property) + ": " +
           std::string(message);
}

}  // namespace numora
