#include "tools/eval_session.h"

#include "base/codepage.h"
#include "engine/evaluate.h"
#include "engine/number_text.h"

namespace numora {

EvalLine EvalSession::Evaluate(std::string_view utf8) {
    const std::string typed = Utf8ToCp1252(utf8);
    if (typed.size() > kLongestExpression) {
        return {"",
                "numora-eval: an expression of " + std::to_string(typed.size()) +
                    " characters is longer than " + std::to_string(kLongestExpression) +
                    "; skipped",
                true};
    }
    const Evaluation evaluation = EvaluateCommand(typed, settings_);
    switch (evaluation.outcome) {
        case Evaluation::Outcome::Value:
            settings_.answer = evaluation.value;
            return {Cp1252ToUtf8(FormatNumber(evaluation.value, settings_.decimalSeparator)), "",
                    false};
        case Evaluation::Outcome::Empty:
            return {};
        case Evaluation::Outcome::Unbalanced:
        case Evaluation::Outcome::ConversionFailed:
        case Evaluation::Outcome::ArithmeticFailed:
            return {Cp1252ToUtf8(evaluation.message), "", true};
    }
    return {};
}

}  // namespace numora
