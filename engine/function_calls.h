// Function application: every call such as 'sin(30)' replaced by the number text of its value.
#pragma once

#include <string>

#include "engine/engine_settings.h"

namespace numora {

// Resolves the calls from the rightmost function name to the left. A call is the name, the text up
// to the next "(" and the argument up to the ")" that balances it; the argument is evaluated as a
// group (ResolveParentheses), the function applied (ApplyFunction), and the value's number text
// joined to the text around it, after which the whole text's signs are folded. A name without a
// "(" after it, or whose parentheses never balance, ends the resolution with the text as it is.
std::string ResolveFunctions(std::string text, const EngineSettings& settings);

}  // namespace numora
