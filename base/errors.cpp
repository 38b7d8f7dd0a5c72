/*
 * Builds the engine's errors and turns errors into text for the user. A MessageError carries a
 * translatable message beside its what() text, and MessageOf recovers that message from a plain
 * std::exception reference; Utf8MessageOf then renders it in English.
 */
#include "base/errors.h"

#include "base/codepage.h"

namespace numora {
namespace {

// Compared unsigned, so a last byte of 0x80 or above counts as after "."; a text ending in "value"
// gets a full stop, one ending in ")" or "." does not.
bool WantsFullStop(std::string_view text) {
    return !text.empty() && static_cast<unsigned char>(text.back()) > '.';
}

}  // namespace

MessageError::MessageError(const Message& message) : MessageError(message, MessageText(message)) {}

MessageError::MessageError(const Message& message, const std::string& what)
    : std::runtime_error(what), message_(std::make_shared<const Message>(message)) {}

EngineError::EngineError(const char* form) : MessageError(Message{form}) {}

// The message quotes the text in UTF-8, what() as it came.
EngineError::EngineError(const char* form, std::string_view text)
    : MessageError(Message{form, {Verbatim(Cp1252ToUtf8(text))}},
                   MessageText(Message{form, {Verbatim(std::string(text))}})) {}

ConversionError FloatConversionError(std::string_view text) {
    return ConversionError(
        QT_TRANSLATE_NOOP("numora::Message", "'%1' is not a valid floating point value"), text);
}

ConversionError IntegerConversionError(std::string_view text) {
    return ConversionError(
        QT_TRANSLATE_NOOP("numora::Message", "'%1' is not a valid integer value"), text);
}

Message StandardErrorMessage(Message message) {
    return WantsFullStop(MessageText(message)) ? Sentence(std::move(message)) : message;
}

std::string Utf8MessageOf(const std::exception& error) {
    return MessageText(MessageOf(error));
}

Message MessageOf(const std::exception& error) {
    // The pointer form of the cast yields null for other exceptions instead of throwing.
    if (const auto* withMessage = dynamic_cast<const MessageError*>(&error))
        return withMessage->message();
    return Verbatim(error.what());
}

}  // namespace numora
