// The evaluation chain on any text: the outcome is a number text that reads back, or a known message.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/errors.h"
#include "engine/evaluate.h"
#include "engine/number_text.h"

namespace {

bool IsArithmeticMessage(std::string_view message) {
    return message == "Floating point division by zero." ||
           message == "Invalid floating point operation." || message == "Floating point overflow.";
}

}  // namespace

// The first byte picks Decimals (-2 to 21), the second the angle unit and the separator.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    numora::EngineSettings settings;
    settings.decimals = data[0] % 24 - 2;
    settings.degreeMode = (data[1] & 1) != 0;
    settings.decimalSeparator = (data[1] & 2) != 0 ? ',' : '.';
    const std::string_view typed(reinterpret_cast<const char*>(data + 2), size - 2);

    const numora::Evaluation result = numora::EvaluateCommand(typed, settings);
    using Outcome = numora::Evaluation::Outcome;
    switch (result.outcome) {
        case Outcome::Value: {
            if (!std::isfinite(result.value)) std::abort();
            const std::string text = numora::FormatNumber(result.value, settings.decimalSeparator);
            numora::ParseNumber(text, settings.decimalSeparator);  // throws, and so fails, if it does not read back
            break;
        }
        case Outcome::Unbalanced:
        case Outcome::ConversionFailed:
            if (result.message != numora::kSyntaxErrorMessage) std::abort();
            break;
        case Outcome::ArithmeticFailed:
            if (!IsArithmeticMessage(result.message)) std::abort();
            break;
        case Outcome::Empty:
            if (!result.expression.empty()) std::abort();
            break;
    }
    return 0;
}
