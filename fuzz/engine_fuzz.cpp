// The evaluation chain on any text: the outcome is a number text that reads back, or a known
// message.
#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "engine/evaluate.h"
#include "engine/number_text.h"

namespace {

bool IsArithmeticMessage(std::string_view message) {
    return message == "Floating point division by zero." ||
           message == "Invalid floating point operation." || message == "Floating point overflow.";
}

// Answers an earlier evaluation may have left: the range's ends, a denormal value, values whose
// number text is in scientific form or carries a sign that meets an operator.
constexpr std::array<long double, 8> kAnswers = {
    0.0L, -5.0L, 0.3333333333L, LDBL_MAX, -LDBL_MAX, LDBL_TRUE_MIN, 1e15L, -1e-5L,
};

}  // namespace

// The first byte picks Decimals (-2 to 21), the second the angle unit, the separator and the
// answer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    numora::EngineSettings settings;
    settings.decimals = data[0] % 24 - 2;
    settings.degreeMode = (data[1] & 1) != 0;
    settings.decimalSeparator = (data[1] & 2) != 0 ? ',' : '.';
    settings.answer = kAnswers[(data[1] >> 2) % kAnswers.size()];
    const std::string_view typed(reinterpret_cast<const char*>(data + 2), size - 2);

    const numora::Evaluation result = numora::EvaluateCommand(typed, settings);
    using Outcome = numora::Evaluation::Outcome;
    switch (result.outcome) {
        case Outcome::Value: {
            if (!std::isfinite(result.value))
                std::abort();
            // The result line's text reads back (a throw fails the run) and writes again as
            // itself, so reusing a result or ans keeps its value.
            const char separator = settings.decimalSeparator;
            const std::string text = numora::FormatNumber(result.value, separator);
            if (numora::FormatNumber(numora::ParseNumber(text, separator), separator) != text)
                std::abort();
            break;
        }
        case Outcome::Unbalanced:
        case Outcome::ConversionFailed:
            if (numora::MessageText(result.message) != numora::kSyntaxErrorMessage)
                std::abort();
            break;
        case Outcome::ArithmeticFailed:
            if (!IsArithmeticMessage(numora::MessageText(result.message)))
                std::abort();
            break;
        case Outcome::Empty:
            if (!result.expression.empty())
                std::abort();
            break;
    }

    // The separator is just a character to the engine: with each "." turned into "," the comma
    // gives the same outcome ("rand" aside, which draws anew).
    std::string lower(typed);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (settings.decimalSeparator == '.' && lower.find(',') == std::string::npos &&
        lower.find("rand") == std::string::npos) {
        std::string withComma(typed);
        std::ranges::replace(withComma, '.', ',');
        numora::EngineSettings commaSettings = settings;
        commaSettings.decimalSeparator = ',';
        const numora::Evaluation comma = numora::EvaluateCommand(withComma, commaSettings);
        std::string expression = result.expression;
        std::ranges::replace(expression, '.', ',');
        if (comma.outcome != result.outcome || comma.expression != expression ||
            comma.message != result.message ||
            (result.outcome == Outcome::Value && comma.value != result.value)) {
            std::abort();
        }
    }
    return 0;
}
