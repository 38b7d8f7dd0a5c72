#include "tools/eval_session.h"

#include <QCoreApplication>

#include "base/codepage.h"
#include "base/math_characters.h"
#include "engine/evaluate.h"
#include "engine/number_text.h"
#include "translations/message_text.h"

namespace numora {

EvalLine EvalSession::Evaluate(std::string_view utf8) {
    const std::string typed = Utf8ToCp1252(WithPlainMathCharacters(utf8));
    if (typed.size() > kLongestExpression) {
        const QString message =
            QCoreApplication::translate("numora-eval",
                                        "an expression of %1 characters is longer than %2; skipped")
                .arg(QString::number(typed.size()), QString::number(kLongestExpression));
        return {"", "numora-eval: " + message.toStdString(), true};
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
            return {TranslatedText(evaluation.message).toStdString(), "", true};
    }
    return {};
}

}  // namespace numora
