// The colour that the settings file's colour text names.
#pragma once

#include <cstdint>
#include <string_view>

namespace numora {

// The colour as 0x00BBGGRR: a colour identifier matched without regard to case (those of
// kColorPalette and clWhite, clCream, clMoneyGreen, clMedGray), else the 32 bits of an integer
// text (ReadIntegerText). Raises ConversionError "'<text>' is not a valid integer value" otherwise.
uint32_t ColorValueOf(std::string_view text);

}  // namespace numora
