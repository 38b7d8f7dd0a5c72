// The decimal digits of a value, from which every number text is written.
#pragma once

#include <string_view>

namespace numora {

// A magnitude as 0.d1 d2 ... dn × 10^exponent, d1 not "0", n at most 18; no digits stand for zero.
struct DecimalDigits {
    static constexpr int kCapacity = 18;

    char digits[kCapacity] = {};
    int count = 0;
    int exponent = 0;

    std::string_view Text() const { return {digits, static_cast<size_t>(count)}; }
};

// The value's 18-digit decimal expansion: |value| rounded to 18 significant digits, a half away
// from zero. The value must be finite and not zero.
DecimalDigits ExpandDecimal(long double value);

// Keeps the first `count` digits, rounding a half away from zero on the digits there are. A count
// of 0 keeps what the first digit rounds to (nothing or a 1 one place up); below 0 nothing is kept.
void RoundDigits(DecimalDigits& number, int count);

// Drops the zeros at the end of the digits.
void TrimTrailingZeros(DecimalDigits& number);

}  // namespace numora
