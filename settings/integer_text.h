// The integers of the settings file, which are also the numeric form of a colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace numora {

// Leading blanks, an optional sign, then decimal digits, or hexadecimal digits after "$" or "0x",
// up to the end of the text. Decimal values must lie in the 32-bit range; hexadecimal ones may use
// all 32 bits ("$FFFFFFFF" is -1). Anything else gives nullopt.
std::optional<int32_t> ReadIntegerText(std::string_view text);

}  // namespace numora
