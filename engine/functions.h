// The thirty functions of the calculator: their names and what each computes.
#pragma once

#include <array>
#include <string_view>

#include "engine/engine_settings.h"

namespace numora {

// The value of a function at x. Trigonometric functions take degrees and inverse ones give degrees
// while settings.degreeMode is true. Some functions give an infinity, whose number text "INF"
// cannot be read back.
using FunctionValue = long double(long double x, const EngineSettings& settings);

struct Function {
    std::string_view name;
    FunctionValue* value;
};

namespace function_values {

// Defined in functions.cpp.
FunctionValue Rand, Abs, Exponential, Cot, Csc, Sec, Tan, Cos, Sin, Csch, Sech, Tanh, Cosh, Sinh,
    Coth, Acot, Acsc, Asec, Atan, Acos, Asin, Acoth, Acsch, Asech, Atanh, Acosh, Asinh, Log,
    NaturalLog, Sqrt;

// Searches run from the last entry to the first, so that every name comes before the shorter names
// it contains.
inline constexpr std::array<Function, 30> kFunctions = {{
    {"rand", Rand},   {"abs", Abs},     {"exp", Exponential}, {"cot", Cot},       {"csc", Csc},
    {"sec", Sec},     {"tan", Tan},     {"cos", Cos},         {"sin", Sin},       {"csch", Csch},
    {"sech", Sech},   {"tanh", Tanh},   {"cosh", Cosh},       {"sinh", Sinh},     {"coth", Coth},
    {"acot", Acot},   {"acsc", Acsc},   {"asec", Asec},       {"atan", Atan},     {"acos", Acos},
    {"asin", Asin},   {"acoth", Acoth}, {"acsch", Acsch},     {"asech", Asech},   {"atanh", Atanh},
    {"acosh", Acosh}, {"asinh", Asinh}, {"log", Log},         {"ln", NaturalLog}, {"sqrt", Sqrt},
}};

}  // namespace function_values

using function_values::kFunctions;

// The call text of a function with nothing between its parentheses, "sin()", as the pad, the menus
// and the catalog insert it. A text that calls no function of kFunctions does not compile.
consteval std::string_view FunctionCall(std::string_view call) {
    for (const Function& function : kFunctions) {
        if (call.size() == function.name.size() + 2 && call.starts_with(function.name) &&
            call.ends_with("()"))
            return call;
    }
    throw "no function is called so";
}

// Reads the argument with ParseNumber and applies the function to it.
long double ApplyFunction(std::string_view argument, const Function& function,
                          const EngineSettings& settings);

}  // namespace numora
