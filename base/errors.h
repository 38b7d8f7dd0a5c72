// The four error kinds of arithmetic and number conversion, and the text the standard error box
// shows.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numora {

// Base of every error the engine raises; what() is the message without the closing full stop.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a valid number ("'x' is not a valid floating point value") or integer.
class ConversionError : public EngineError {
public:
    using EngineError::EngineError;
};

class DivisionByZeroError : public EngineError {
public:
    DivisionByZeroError() : EngineError("Floating point division by zero") {}
};

class InvalidOperationError : public EngineError {
public:
    InvalidOperationError() : EngineError("Invalid floating point operation") {}
};

class OverflowError : public EngineError {
public:
    OverflowError() : EngineError("Floating point overflow") {}
};

// The conversion errors of number and integer texts, quoting the text that was to be read.
ConversionError FloatConversionError(std::string_view text);
ConversionError IntegerConversionError(std::string_view text);

// The message as the standard error box shows it: a full stop is appended when the last
// character sorts after ".".
std::string StandardErrorText(std::string_view message);

// What an error says, in UTF-8, decoded by where it comes from: the engine's errors quote
// expression texts, which are Windows-1252; every other error (files, settings, the system) is
// UTF-8, as are the paths it names.
std::string Utf8MessageOf(const std::exception& error);

}  // namespace numora
