#include "engine/operator_passes.h"

#include <algorithm>

#include "engine/arithmetic.h"
#include "engine/number_text.h"
#include "engine/operands.h"
#include "engine/text_joins.h"

namespace numora {
namespace {

struct PassShape {
    char op;
    bool infix;           // a right operand follows the operator (else the operator is postfix)
    SignPairs signPairs;  // of the left operand
    bool minusMove;       // "K- X op -Y" is rewritten "K+ -X op -Y"
};

constexpr PassShape kFactorialShape{'!', false, SignPairs::Ignored, false};
constexpr PassShape kPermutationShape{'p', true, SignPairs::Ignored, false};
constexpr PassShape kCombinationShape{'c', true, SignPairs::Ignored, false};
constexpr PassShape kSquareShape{'\xB2', false, SignPairs::Exempt, false};
constexpr PassShape kScientificShape{'e', true, SignPairs::Ignored, true};
constexpr PassShape kPowerShape{'^', true, SignPairs::Exempt, false};
constexpr PassShape kDivisionShape{'/', true, SignPairs::Ignored, true};
constexpr PassShape kMultiplicationShape{'*', true, SignPairs::Ignored, true};

// One pass: repeatedly takes the first occurrence of the operator, splits the operands off the text
// around it and splices the value text in their place. A postfix operator's value is joined to the
// text around it. The pass stops at an occurrence that is the text's first character.
//
// The text before the current occurrence is built up in `done`; it never holds the operator (it is
// what came before an earliest occurrence, and value texts do not hold it), so each search goes on
// from where the last splice ended.
template <typename ValueText>
std::string RunPass(std::string&& text, const PassShape& shape, ValueText valueText) {
    size_t at = text.find(shape.op);
    if (at == std::string::npos || at == 0)
        return text;

    std::string done;
    done.reserve(text.size());
    size_t from = 0;
    for (; at != std::string::npos; at = text.find(shape.op, from)) {
        done.append(text, from, at - from);
        const LeftSplit left = SplitLeftOperand(done, shape.signPairs);
        std::string x(left.operand);
        const std::string_view after = std::string_view(text).substr(at + 1);
        const std::string_view y =
            shape.infix ? SplitRightOperand(after).operand : std::string_view();
        done.resize(left.kept.size());
        if (shape.minusMove && !done.empty() && done.back() == '-' && y.starts_with('-')) {
            done.back() = '+';
            x.insert(x.begin(), '-');
        }
        const std::string value = valueText(x, y);
        from = at + 1 + y.size();
        if (!shape.infix && LeftJoinNeedsStar(done))
            done += '*';
        done += value;
        if (!shape.infix && RightJoinNeedsStar(after))
            done += '*';
    }
    done.append(text, from);
    return done;
}

// The operands of "n p r" and "n c r", read as 32-bit integers.
struct Selection {
    int64_t n;
    int64_t r;
};

Selection ReadSelection(std::string_view x, std::string_view y) {
    const int64_t n = ParseInteger(x);
    return {n, ParseInteger(y)};
}

// n! / (n - r)!, with n - r taken without wrapping.
long double Arrangements(const Selection& s) {
    return Divide(Factorial(s.n), Factorial(s.n - s.r));
}

// Digits and separators after an optional sign: the usual group, a function's argument.
bool IsPlainNumber(std::string_view text, char separator) {
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= '0' && c <= '9') || c == separator;
    });
}

}  // namespace

std::string FactorialPass(std::string text, const EngineSettings& settings) {
    // The sign stays outside the factorial: "-3!" is -6.
    return RunPass(std::move(text), kFactorialShape, [&](std::string_view x, std::string_view) {
        const std::string value =
            FormatNumber(Factorial(ParseInteger(x)), settings.decimalSeparator);
        return x.starts_with('-') ? "-" + value : value;
    });
}

std::string PermutationPass(std::string text, const EngineSettings& settings) {
    return RunPass(std::move(text), kPermutationShape, [&](std::string_view x, std::string_view y) {
        const Selection s = ReadSelection(x, y);
        const long double value = s.n < s.r ? 0 : Arrangements(s);
        return FormatNumber(value, settings.decimalSeparator);
    });
}

std::string CombinationPass(std::string text, const EngineSettings& settings) {
    return RunPass(std::move(text), kCombinationShape, [&](std::string_view x, std::string_view y) {
        const Selection s = ReadSelection(x, y);
        const long double value = s.n < s.r ? 0 : Divide(Arrangements(s), Factorial(s.r));
        return FormatNumber(value, settings.decimalSeparator);
    });
}

std::string SquarePass(std::string text, const EngineSettings& settings) {
    return RunPass(std::move(text), kSquareShape, [&](std::string_view x, std::string_view) {
        const long double value = ParseNumber(x, settings.decimalSeparator);
        return FormatNumber(Multiply(value, value), settings.decimalSeparator);
    });
}

std::string ScientificPass(std::string text, const EngineSettings& settings) {
    const char separator = settings.decimalSeparator;
    return RunPass(std::move(text), kScientificShape, [&](std::string_view x, std::string_view y) {
        const long double mantissa = ParseNumber(x, separator);
        const long double scale = ParseNumber("1e" + std::string(y), separator);
        return FormatNumber(Multiply(mantissa, scale), separator);
    });
}

std::string PowerPass(std::string text, const EngineSettings& settings) {
    const char separator = settings.decimalSeparator;
    return RunPass(std::move(text), kPowerShape, [&](std::string_view x, std::string_view y) {
        const long double base = ParseNumber(x, separator);
        return FormatNumber(Power(base, ParseNumber(y, separator)), separator);
    });
}

std::string DivisionPass(std::string text, const EngineSettings& settings) {
    const char separator = settings.decimalSeparator;
    return RunPass(std::move(text), kDivisionShape, [&](std::string_view x, std::string_view y) {
        const long double dividend = ParseNumber(x, separator);
        return FormatNumber(Divide(dividend, ParseNumber(y, separator)), separator);
    });
}

std::string MultiplicationPass(std::string text, const EngineSettings& settings) {
    const char separator = settings.decimalSeparator;
    return RunPass(std::move(text), kMultiplicationShape,
                   [&](std::string_view x, std::string_view y) {
                       const long double factor = ParseNumber(x, separator);
                       return FormatNumber(Multiply(factor, ParseNumber(y, separator)), separator);
                   });
}

std::string ReduceOperators(std::string text, const EngineSettings& settings) {
    if (IsPlainNumber(text, settings.decimalSeparator)) {
        // No pass finds an operator, and the sum pass adds the one term to 0.
        const long double value = ParseNumber(text, settings.decimalSeparator);
        return FormatResult(value, settings.decimals, settings.decimalSeparator);
    }
    using Pass = std::string (*)(std::string, const EngineSettings&);
    static constexpr Pass kPasses[] = {FactorialPass, PermutationPass,    CombinationPass,
                                       SquarePass,    ScientificPass,     PowerPass,
                                       DivisionPass,  MultiplicationPass, SumPass};
    for (const Pass pass : kPasses)
        text = pass(std::move(text), settings);
    return text;
}

}  // namespace numora
