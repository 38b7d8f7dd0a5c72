// The thirty functions of the calculator and their application to an argument text.
#pragma once

#include <array>
#include <string_view>

#include "engine/engine_settings.h"

namespace numora {

// The function names; the index is the function number. Searches run from the last entry to the
// first, so that every name comes before the shorter names it contains.
inline constexpr std::array<std::string_view, 30> FunctionTable = {
    "rand", "abs",   "exp",   "cot",   "csc",   "sec",   "tan",   "cos",  "sin",  "csch",
    "sech", "tanh",  "cosh",  "sinh",  "coth",  "acot",  "acsc",  "asec", "atan", "acos",
    "asin", "acoth", "acsch", "asech", "atanh", "acosh", "asinh", "log",  "ln",   "sqrt"};

// Reads the argument with ParseNumber and applies function `number` (0 to 29) to it. Trigonometric
// functions take degrees and inverse ones give degrees while settings.degreeMode is true. Some
// functions give an infinity, whose number text "INF" cannot be read back.
long double ApplyFunction(std::string_view argument, int number, const EngineSettings& settings);

}  // namespace numora
