// Number texts: the conversions between values and the texts that expressions hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace numora {

// Extended precision: the 80-bit format with a 64-bit significand.
static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "long double must have a 64-bit significand");

// General format with 15 significant digits: fixed form from 0.0001 to just below 1E15, else
// scientific form such as "1.5E-5"; "NAN", "INF" and "-INF" for the special values.
std::string FormatNumber(long double value, char separator);

// General format with the given number of significant digits (1 to 18): fixed form from 0.0001 up
// to just below 10^digits, scientific form outside.
std::string FormatGeneral(long double value, int significantDigits, char separator);

// The text of a group or final result: fixed form with `decimals` digits after the separator
// (0 to 18; a negative count acts as 0, a larger one as 18) where FormatNumber uses its fixed form,
// else exponent form with 18 significant digits such as "1.00000000000000000E15". The value must
// be finite.
std::string FormatResult(long double value, int decimals, char separator);

// Reads a number text of exactly the accepted shape; raises ConversionError otherwise.
long double ParseNumber(std::string_view text, char separator);

// Reads a 32-bit integer text; raises ConversionError otherwise.
int32_t ParseInteger(std::string_view text);

}  // namespace numora
