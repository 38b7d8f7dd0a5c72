#include "engine/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace numora {
namespace {

constexpr int kExpansionDigits = 18;

// Whether |value| lies exactly halfway between two 18-digit decimals, that is, whether its exact
// decimal expansion has exactly 19 significant digits and ends in 5. The printf conversion breaks
// such ties to even; the expansion breaks them away from zero.
bool IsHalfwayAt18Digits(long double value) {
    int binaryExponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &binaryExponent);
    auto significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    const int power =
        binaryExponent - 64 + zeros;  // |value| = significand × 2^power, significand odd

    constexpr unsigned __int128 kLow = 1'000'000'000'000'000'000ULL;  // 10^18
    constexpr unsigned __int128 kHigh = kLow * 10;                    // 10^19
    unsigned __int128 digits = significand;
    if (power >= 0) {
        // An odd digit string times 10^power: the significand must hold 5^(power + 1).
        for (int i = 0; i <= power; ++i) {
            if (digits % 5 != 0)
                return false;
            digits /= 5;
        }
        digits *= 5;
    } else {
        // significand / 2^k has the digits significand × 5^k, which end in 5.
        const int k = -power;
        if (k > 27)
            return false;  // 5^28 alone has more than 19 digits
        for (int i = 0; i < k; ++i)
            digits *= 5;
    }
    return digits >= kLow && digits < kHigh;
}

// The digits and decimal exponent of a "%.*Le" text such as "1.23e+05".
DecimalDigits ReadScientificText(const char* text) {
    DecimalDigits number;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            number.digits += *p;
    }
    number.exponent = std::atoi(p + 1) + 1;
    return number;
}

}  // namespace

DecimalDigits ExpandDecimal(long double value) {
    const long double magnitude = std::fabs(value);
    char text[64];
    if (!IsHalfwayAt18Digits(magnitude)) {
        std::snprintf(text, sizeof text, "%.*Le", kExpansionDigits - 1, magnitude);
        return ReadScientificText(text);
    }
    // The 19 digits are exact here; rounding them up is rounding away from zero.
    std::snprintf(text, sizeof text, "%.*Le", kExpansionDigits, magnitude);
    DecimalDigits number = ReadScientificText(text);
    RoundDigits(number, kExpansionDigits);
    return number;
}

void RoundDigits(DecimalDigits& number, int count) {
    std::string& digits = number.digits;
    if (count >= static_cast<int>(digits.size()))
        return;
    if (count < 0) {
        digits.clear();
        return;
    }
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (!up)
        return;
    int i = count - 1;
    for (; i >= 0 && digits[i] == '9'; --i)
        digits[i] = '0';
    if (i >= 0) {
        ++digits[i];
    } else {
        digits.insert(digits.begin(), '1');  // all nines: one place up
        digits.resize(std::max(count, 1));
        ++number.exponent;
    }
}

void TrimTrailingZeros(DecimalDigits& number) {
    const size_t last = number.digits.find_last_not_of('0');
    number.digits.resize(last == std::string::npos ? 0 : last + 1);
}

}  // namespace numora
