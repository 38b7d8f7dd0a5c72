// Parentheses resolution: every group evaluated, innermost first, and replaced by its result text.
#pragma once

#include <string>

#include "engine/engine_settings.h"

namespace numora {

// While the text holds "(": the last "(" and the first ")" after it enclose a group, which is
// reduced by ReduceOperators and joined to the text around it; then every "--" becomes "+". A "("
// without a ")" after it encloses an empty group. ")" without a partner stays in the text.
std::string ResolveParentheses(std::string text, const EngineSettings& settings);

}  // namespace numora
