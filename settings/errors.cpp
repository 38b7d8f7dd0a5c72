/*
 * Builds messages from a pattern and the arguments for %1 and %2, in that order. The patterns stay
 * literals inside QT_TRANSLATE_NOOP because Qt's string extraction looks for them there.
 * ReasonMessage supplies the cause in the file messages.
 */
#include "settings/errors.h"

#include <string>

#include "settings/system_file.h"
#include "settings/whole_file.h"

namespace numora {

Message UnableToWrite(std::string_view path, const std::error_code& reason) {
    // The default, empty reason does not match here, so a caller that passes none gets the short
    // message.
    if (reason == WholeFileRefusal::readOnly) {
        return Message{QT_TRANSLATE_NOOP("numora::Message", "Unable to write to %1. %2"),
                       {Verbatim(std::string(path)), ReasonMessage(reason)}};
    }
    return Message{QT_TRANSLATE_NOOP("numora::Message", "Unable to write to %1"),
                   {Verbatim(std::string(path))}};
}

Message CannotCreateFile(std::string_view path, const std::error_code& reason) {
    return Message{QT_TRANSLATE_NOOP("numora::Message", "Cannot create file \"%1\". %2"),
                   {Verbatim(std::string(path)), ReasonMessage(reason)}};
}

Message CannotOpenFile(std::string_view path, const std::error_code& reason) {
    return Message{QT_TRANSLATE_NOOP("numora::Message", "Cannot open file \"%1\". %2"),
                   {Verbatim(std::string(path)), ReasonMessage(reason)}};
}

Message ReasonMessage(const std::error_code& reason) {
    // Comparing categories rather than values lets every refusal of this category through as a
    // message pattern of its own; other codes carry system text.
    if (reason.category() == make_error_code(WholeFileRefusal::readOnly).category())
        return Message{reason.message()};
    return Verbatim(ReasonText(reason));
}

Message PropertyDoesNotExist(std::string_view property) {
    return Message{QT_TRANSLATE_NOOP("numora::Message", "Property %1 does not exist"),
                   {Verbatim(std::string(property))}};
}

// The property is named as "<component>.<property>".
Message ErrorReadingProperty(std::string_view component, std::string_view property,
                             Message reason) {
    // For component "lbdisplay" and property "Foo", %1 becomes "lbdisplay.Foo"; the reason is
    // nested as a message with its own arguments.
    return Message{
        QT_TRANSLATE_NOOP("numora::Message", "Error reading %1: %2"),
        {Verbatim(std::string(component) + "." + std::string(property)), std::move(reason)}};
}

}  // namespace numora
