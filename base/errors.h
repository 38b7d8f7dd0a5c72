// The four error kinds of arithmetic and number conversion, and the text the standard error box
// shows.
#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/message.h"
#include "base/translation_marks.h"

namespace numora {

// An error that keeps its message for a window to show in the user's language; what() is the
// English text.
class MessageError : public std::runtime_error {
public:
    explicit MessageError(const Message& message);

    const Message& message() const { return *message_; }

protected:
    MessageError(const Message& message, const std::string& what);

private:
    std::shared_ptr<const Message> message_;  // shared: copying an error must not throw
};

// Base of every error the engine raises; what() is the message without the closing full stop, in
// Windows-1252 where it quotes an expression's text.
class EngineError : public MessageError {
public:
    explicit EngineError(const char* form);
    // A form whose place %1 is filled with text (Windows-1252).
    EngineError(const char* form, std::string_view text);
};

// A text that is not a valid number ("'x' is not a valid floating point value") or integer.
class ConversionError : public EngineError {
public:
    using EngineError::EngineError;
};

class DivisionByZeroError : public EngineError {
public:
    DivisionByZeroError()
        : EngineError(QT_TRANSLATE_NOOP("numora::Message", "Floating point division by zero")) {}
};

class InvalidOperationError : public EngineError {
public:
    InvalidOperationError()
        : EngineError(QT_TRANSLATE_NOOP("numora::Message", "Invalid floating point operation")) {}
};

class OverflowError : public EngineError {
public:
    OverflowError()
        : EngineError(QT_TRANSLATE_NOOP("numora::Message", "Floating point overflow")) {}
};

// The conversion errors of number and integer texts, quoting the text that was to be read.
ConversionError FloatConversionError(std::string_view text);
ConversionError IntegerConversionError(std::string_view text);

// The message as the standard error box shows it: a full stop is appended when the last
// character of its English text sorts after ".".
Message StandardErrorMessage(Message message);

// What an error says, in UTF-8, decoded by where it comes from: the engine's errors quote
// expression texts, which are Windows-1252; every other error (files, settings, the system) is
// UTF-8, as are the paths it names.
std::string Utf8MessageOf(const std::exception& error);
// The same as a message, which a window may translate: the error's own, or what() shown as it is.
Message MessageOf(const std::exception& error);

}  // namespace numora
