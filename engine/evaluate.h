// The Enter command's evaluation chain: balance check, normalisation, substitution, functions,
// parentheses, operators and the final conversion, with the outcome the window shows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/message.h"
#include "base/translation_marks.h"
#include "engine/engine_settings.h"

namespace numora {

struct Evaluation {
    enum class Outcome {
        Unbalanced,        // "(" and ")" counts differ: message only, nothing else changes
        Empty,             // nothing to evaluate; the window still scrolls and refreshes the answer
        Value,             // success: expression and value hold the new history pair
        ConversionFailed,  // "Error de sintaxis."; the window still scrolls and refreshes the
                           // answer
        ArithmeticFailed,  // the standard error box; nothing else changes
    };

    Outcome outcome = Outcome::Empty;
    std::string expression;  // the normalised expression line (every outcome but Unbalanced)
    long double value = 0;   // the new answer (Value only)
    Message message;         // what the window shows for a failure, full stop included
};

// The longest expression text: the calculator's command line holds no more characters, and
// numora-eval refuses longer input.
inline constexpr std::size_t kLongestExpression = 32767;

// Runs the chain on the command line's text exactly as typed (Windows-1252 bytes).
Evaluation EvaluateCommand(std::string_view typed, const EngineSettings& settings);

// The information box's text for unbalanced parentheses and conversion errors.
inline constexpr std::string_view kSyntaxErrorMessage =
    QT_TRANSLATE_NOOP("numora::Message", "Error de sintaxis.");

}  // namespace numora
