/*
 * Turns a typed line into a value by rewriting one text in stages until a single number is left to
 * parse. Errors thrown by the stages in the try block become outcomes with a message.
 */
#include "engine/evaluate.h"

#include "base/errors.h"
#include "engine/function_calls.h"
#include "engine/number_text.h"
#include "engine/operator_passes.h"
#include "engine/parentheses.h"
#include "engine/substitution.h"
#include "engine/text_joins.h"

namespace numora {

Evaluation EvaluateCommand(std::string_view typed, const EngineSettings& settings) {
    Evaluation evaluation;
    // Only the counts are compared, so ")2(" passes this check.
    if (CountOccurrences("(", typed) != CountOccurrences(")", typed)) {
        evaluation.outcome = Evaluation::Outcome::Unbalanced;
        evaluation.message = Message{std::string(kSyntaxErrorMessage)};
        return evaluation;
    }
    evaluation.expression = NormalizeInput(typed);
    if (evaluation.expression.empty()) {
        evaluation.outcome = Evaluation::Outcome::Empty;
        return evaluation;
    }
    const char separator = settings.decimalSeparator;
    // The numbers go into a working copy; evaluation.expression keeps the line without them.
    std::string text = SubstitutePi(
        SubstituteAnswer(evaluation.expression, settings.answer, separator), separator);
    try {
        // Calls go first, while their parentheses still mark the arguments: in degrees
        // "2*(1+sin(30))" becomes "2*(1+0.5)", then "2*1.5", then 3.
        text = ResolveFunctions(std::move(text), settings);
        text = ResolveParentheses(std::move(text), settings);
        text = ReduceOperators(std::move(text), settings);
        evaluation.value = ParseNumber(text, separator);
        evaluation.outcome = Evaluation::Outcome::Value;
    } catch (const ConversionError&) {
        evaluation.outcome = Evaluation::Outcome::ConversionFailed;
        evaluation.message = Message{std::string(kSyntaxErrorMessage)};
    } catch (const EngineError& error) {
        evaluation.outcome = Evaluation::Outcome::ArithmeticFailed;
        evaluation.message = StandardErrorMessage(error.message());
    }
    return evaluation;
}

}  // namespace numora
