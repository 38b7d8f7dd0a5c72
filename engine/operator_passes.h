// Operator reduction: a flat expression (no parentheses, no function names) evaluated by nine
// passes in precedence order, each removing every occurrence of its operator from left to right.
#pragma once

#include <string>

#include "engine/engine_settings.h"

namespace numora {

std::string FactorialPass(std::string text, const EngineSettings& settings);       // "!"
std::string PermutationPass(std::string text, const EngineSettings& settings);     // "p"
std::string CombinationPass(std::string text, const EngineSettings& settings);     // "c"
std::string SquarePass(std::string text, const EngineSettings& settings);          // "²"
std::string ScientificPass(std::string text, const EngineSettings& settings);      // "e"
std::string PowerPass(std::string text, const EngineSettings& settings);           // "^"
std::string DivisionPass(std::string text, const EngineSettings& settings);        // "/"
std::string MultiplicationPass(std::string text, const EngineSettings& settings);  // "*"

// Adds the terms and writes the sum with FormatResult: every "+"-led term from the rightmost to the
// leftmost, then every "-"-led term from the rightmost to the leftmost.
std::string SumPass(std::string text, const EngineSettings& settings);

// The nine passes in order; returns the result text of the sum pass.
std::string ReduceOperators(std::string text, const EngineSettings& settings);

}  // namespace numora
