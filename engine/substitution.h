// Preparing a typed expression: normalisation, and the substitution of "ans" and "pi".
#pragma once

#include <string>
#include <string_view>

namespace numora {

// Trims the characters of code 32 or less from both ends, lower-cases the letters and folds the
// signs. The result is the expression line the history shows.
std::string NormalizeInput(std::string_view typed);

// Replaces every "ans" by the number text of the answer, joined to the text on both sides.
std::string SubstituteAnswer(std::string_view text, long double answer, char separator);

// Replaces every "pi" by the number text of pi, "3.14159265358979", joined likewise.
std::string SubstitutePi(std::string_view text, char separator);

}  // namespace numora
