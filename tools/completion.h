// What Tab completes at numora-eval's prompt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numora {

// The names that begin with `prefix`, in either case, sorted: each function's name with its
// opening parenthesis ("sq" gives "sqrt("), and the constants "ans" and "pi".
std::vector<std::string> CompletionsOf(std::string_view prefix);

}  // namespace numora
