// The Enter command's evaluation chain on typical, long and deliberately slow expressions.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/evaluate.h"

namespace numora {
namespace {

// `unit` repeated, joined by `joint`, until the text would grow beyond `length`.
std::string Repeated(const std::string& unit, const std::string& joint, size_t length) {
    std::string text = unit;
    while (text.size() + joint.size() + unit.size() <= length)
        text += joint + unit;
    return text;
}

// `open` n times, `middle`, `close` n times, as long as fits in `length`.
std::string Nested(const std::string& open, const std::string& middle, const std::string& close,
                   size_t length) {
    const size_t depth = (length - middle.size()) / (open.size() + close.size());
    std::string text;
    for (size_t i = 0; i < depth; ++i)
        text += open;
    text += middle;
    for (size_t i = 0; i < depth; ++i)
        text += close;
    return text;
}

std::string TermSum(int terms) {
    std::string text = "1";
    for (int i = 2; i <= terms; ++i)
        text += (i % 3 == 0 ? "-" : "+") + std::to_string(i) + ".25";
    return text;
}

// Operators, groups and function calls mixed.
std::string Mixed(size_t length) {
    return Repeated("(2sin(30)+3*4^2/5-sqrt(16))*1.5-abs(-2.5)\xB2+ln(exp(2))/(1+2)", "+", length);
}

// The label gives the expression's length and, when it fails, the message the calculator shows.
void Evaluate(benchmark::State& state, const std::string& expression) {
    const EngineSettings settings;
    const Evaluation outcome = EvaluateCommand(expression, settings);
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateCommand(expression, settings));
    std::string label = std::to_string(expression.size()) + " characters";
    if (outcome.outcome != Evaluation::Outcome::Value)
        label += ", fails: " + MessageText(outcome.message);
    state.SetLabel(label);
}

#define NUMORA_EXPRESSION(name, expression) \
    BENCHMARK_CAPTURE(Evaluate, name, std::string(expression))->Unit(benchmark::kMicrosecond)

NUMORA_EXPRESSION(typical_sine, "2sin(30)+1");
NUMORA_EXPRESSION(typical_operators, "(1+2)*3^2-4/5");
NUMORA_EXPRESSION(typical_functions, "sqrt(abs(-16))+ln(exp(2))");
NUMORA_EXPRESSION(sum_of_1000_terms, TermSum(1000));
NUMORA_EXPRESSION(mixed_1000_characters, Mixed(1000));
NUMORA_EXPRESSION(mixed_10000_characters, Mixed(10000));

// The slowest shapes of a full command line that could be found.
NUMORA_EXPRESSION(worst_mixed, Mixed(kLongestExpression));
NUMORA_EXPRESSION(worst_nested_groups, Nested("(", "1", ")", kLongestExpression));
NUMORA_EXPRESSION(worst_nested_calls, Nested("abs(", "1", ")", kLongestExpression));
NUMORA_EXPRESSION(worst_nested_calls_in_groups, Nested("(sin(", "1", "))", kLongestExpression));
NUMORA_EXPRESSION(worst_calls, Repeated("sin(1)", "+", kLongestExpression));
NUMORA_EXPRESSION(worst_groups, Repeated("(1)", "-", kLongestExpression));
NUMORA_EXPRESSION(worst_products, Repeated("1.5", "*", kLongestExpression));
NUMORA_EXPRESSION(worst_sum, Repeated("1e-5", "-", kLongestExpression));
NUMORA_EXPRESSION(worst_factorials, Repeated("1754!/1754!", "*", kLongestExpression));
NUMORA_EXPRESSION(worst_factorial_chain, "1" + std::string(kLongestExpression - 1, '!'));
NUMORA_EXPRESSION(worst_powers, Repeated("1.0000001^2147483647", "+", kLongestExpression));
NUMORA_EXPRESSION(worst_squares, "1" + std::string(kLongestExpression - 1, '\xB2'));
// Each call folds the signs of the whole text once, and a run of "+" before a "-" loses one "+"
// to each fold; the run is still too long at the end, so the sum fails.
NUMORA_EXPRESSION(worst_sign_run_with_calls, Repeated("abs(1)", "+", kLongestExpression / 2) +
                                                 std::string(kLongestExpression / 2 - 3, '+') +
                                                 "-1");
// Magnitudes far from 1 are written and read by the C library's slower conversions.
NUMORA_EXPRESSION(worst_huge_numbers, Repeated("9e4931/7e4931", "*", kLongestExpression));
NUMORA_EXPRESSION(worst_long_number, "0." + std::string(kLongestExpression - 2, '3'));
}  // namespace
}  // namespace numora

BENCHMARK_MAIN();
