// Typed, pasted and converted texts lose their blanks at both ends: the characters of code 32 or
// less, the space and the control characters.
#pragma once

#include <string_view>

namespace numora {

// A Windows-1252 text.
std::string_view TrimBlanks(std::string_view text);

// A UTF-16 text, such as the clipboard's.
std::u16string_view TrimBlanks(std::u16string_view text);

}  // namespace numora
