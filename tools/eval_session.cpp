/*
 * Evaluates one typed expression at a time, converting it to the calculator's Windows-1252 and a
 * result back to UTF-8, with settings_ carrying the answer from one call to the next.
 */
#include "tools/eval_session.h"

#include "base/codepage.h"
#include "base/math_characters.h"
#include "engine/evaluate.h"
#include "engine/number_text.h"
#include "tools/eval_text.h"
#include "translations/compiled_translations.h"

namespace numora {

EvalLine EvalSession::Evaluate(std::string_view utf8) {
    const std::string typed = Utf8ToCp1252(WithPlainMathCharacters(utf8));
    // Measured after the conversion, where one byte is one character; in UTF-8, size() would count
    // "π" as two.
    if (typed.size() > kLongestExpression) {
        const std::string message =
            EvalText(QT_TRANSLATE_NOOP("numora-eval",
                                       "an expression of %1 characters is longer than %2; skipped"),
                     {std::to_string(typed.size()), std::to_string(kLongestExpression)});
        return {"", "numora-eval: " + message, true};
    }
    const Evaluation evaluation = EvaluateCommand(typed, settings_);
    switch (evaluation.outcome) {
        case Evaluation::Outcome::Value:
            // Only this case changes settings_, so after a failure or an empty line the answer is
            // still what it was before.
            settings_.answer = evaluation.value;
            return {Cp1252ToUtf8(FormatNumber(evaluation.value, settings_.decimalSeparator)), "",
                    false};
        case Evaluation::Outcome::Empty:
            return {};
        case Evaluation::Outcome::Unbalanced:
        case Evaluation::Outcome::ConversionFailed:
        case Evaluation::Outcome::ArithmeticFailed:
            return {CompiledMessageText(evaluation.message), "", true};
    }
    return {};
}

}  // namespace numora
