#include "engine/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace numora {
namespace {

__extension__ typedef unsigned __int128 Uint128;  // a GCC and Clang type beyond ISO C++

constexpr int kExpansionDigits = DecimalDigits::kCapacity;
constexpr uint64_t kLowest18Digits = 100'000'000'000'000'000ULL;  // 10^17
constexpr uint64_t kBeyond18Digits = kLowest18Digits * 10;        // 10^18

// |value| = significand × 2^exponent, the significand with its top bit set, denormals' too.
struct BinaryValue {
    uint64_t significand;
    int exponent;
};

// Read from the bits where long double is x87's 80-bit format (Linux and MinGW on x86): the
// library's frexp and the conversion to an integer, with their switches of the x87 rounding mode,
// took most of a short line's evaluation.
BinaryValue Decompose(long double magnitude) {
    if constexpr (std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384) {
        struct {
            uint64_t significand;  // with its integer bit, which the format keeps
            uint16_t biasedExponent;
        } bits{};
        std::memcpy(&bits, &magnitude, 10);
        // A denormal is 0.significand × 2^-16382; its biased exponent 0 counts as 1.
        const int shift = std::countl_zero(bits.significand);
        return {bits.significand << shift,
                std::max<int>(bits.biasedExponent, 1) - 16383 - 63 - shift};
    } else {
        int exponent = 0;
        const long double fraction = std::frexp(magnitude, &exponent);
        return {static_cast<uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
    }
}

// 10^0 to 10^38, every power of ten below 2^128.
constexpr auto kPowersOfTen = [] {
    std::array<Uint128, 39> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// An 18-digit whole number (a 1 and 17 zeros when rounding carried it to 10^18) as the digits of a
// magnitude 0.digits × 10^exponent.
DecimalDigits FromWholeNumber(uint64_t number, int exponent) {
    DecimalDigits result;
    if (number == kBeyond18Digits) {
        number = kLowest18Digits;
        ++exponent;
    }
    for (int i = kExpansionDigits - 1; i >= 0; --i, number /= 10)
        result.digits[i] = static_cast<char>('0' + number % 10);
    result.count = kExpansionDigits;
    result.exponent = exponent;
    return result;
}

// value × 10^scale as a whole part and whether its fraction is a half or more, computed exactly as
// a fraction of 128-bit integers; nullopt when they cannot hold numerator and denominator.
struct Scaled {
    Uint128 whole;
    bool halfOrMore;
};

std::optional<Scaled> Scale(BinaryValue value, int scale) {
    const int tenBits = (std::abs(scale) * 3322 + 999) / 1000;  // at least |scale| × log2(10)
    const int numeratorBits = 64 + std::max(value.exponent, 0) + (scale > 0 ? tenBits : 0);
    const int denominatorBits = 1 + std::max(-value.exponent, 0) + (scale < 0 ? tenBits : 0);
    if (numeratorBits > 128 || denominatorBits > 127)
        return std::nullopt;
    Uint128 numerator = static_cast<Uint128>(value.significand) << std::max(value.exponent, 0);
    const int shift = std::max(-value.exponent, 0);
    if (scale >= 0) {
        // The denominator is a power of two: a shift, without a 128-bit division.
        numerator *= kPowersOfTen[static_cast<size_t>(scale)];
        const Uint128 remainder = numerator & ((static_cast<Uint128>(1) << shift) - 1);
        const Uint128 half = static_cast<Uint128>(1) << shift >> 1;
        return Scaled{numerator >> shift, shift > 0 && remainder >= half};
    }
    const Uint128 denominator =
        (static_cast<Uint128>(1) << shift) * kPowersOfTen[static_cast<size_t>(-scale)];
    const Uint128 remainder = numerator % denominator;
    return Scaled{numerator / denominator, remainder >= denominator - remainder};
}

// The expansion in integer arithmetic, exact; nullopt for magnitudes too far from 1 for it.
std::optional<DecimalDigits> ExactExpansion(BinaryValue value) {
    // 17 - floor(log10(magnitude)), estimated from the binary exponent: off by one at most.
    // log10(2) as a fraction of 2^32, near enough to floor every product in the range exactly; the
    // shift rounds down, negative numbers too.
    constexpr int64_t kLog10Of2Times2To32 = 1'292'913'986;
    int scale = 17 - static_cast<int>((int64_t{value.exponent + 63} * kLog10Of2Times2To32) >> 32);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<Scaled> scaled = Scale(value, scale);
        if (!scaled)
            return std::nullopt;
        if (scaled->whole >= kBeyond18Digits) {
            --scale;
        } else if (scaled->whole < kLowest18Digits) {
            ++scale;
        } else {
            const auto whole = static_cast<uint64_t>(scaled->whole);
            return FromWholeNumber(whole + (scaled->halfOrMore ? 1 : 0), kExpansionDigits - scale);
        }
    }
    return std::nullopt;
}

// The expansion of a magnitude that lies exactly halfway between two 18-digit decimals: its exact
// decimal expansion has 19 significant digits, the last a 5. Nullopt for any other magnitude.
std::optional<DecimalDigits> HalfwayExpansion(BinaryValue value) {
    const int zeros = std::countr_zero(value.significand);
    const uint64_t odd = value.significand >> zeros;
    const int power = value.exponent + zeros;  // magnitude = odd × 2^power

    // The 19 digits N and the power of ten p with magnitude = N × 10^p.
    Uint128 digits = odd;
    int decimalPower = power;
    if (power >= 0) {
        // N × 10^power with N odd and ending in 5: odd must hold 5^(power + 1).
        for (int i = 0; i < power; ++i) {
            if (digits % 5 != 0)
                return std::nullopt;
            digits /= 5;
        }
        if (digits % 5 != 0)
            return std::nullopt;
    } else {
        // odd / 2^k has the digits odd × 5^k, which end in 5.
        if (-power > 27)
            return std::nullopt;  // 5^28 alone has more than 19 digits
        for (int i = 0; i < -power; ++i)
            digits *= 5;
    }
    if (digits < kBeyond18Digits || digits >= static_cast<Uint128>(kBeyond18Digits) * 10)
        return std::nullopt;
    // Rounding the final 5 up is rounding away from zero.
    return FromWholeNumber(static_cast<uint64_t>((digits + 5) / 10), 19 + decimalPower);
}

// The C library's digits, correctly rounded: a tie, which it would break to even, never gets here.
DecimalDigits PrintedExpansion(long double magnitude) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", kExpansionDigits - 1, magnitude);
    DecimalDigits result;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            result.digits[result.count++] = *p;
    }
    result.exponent = std::atoi(p + 1) + 1;
    return result;
}

}  // namespace

DecimalDigits ExpandDecimal(long double value) {
    const long double magnitude = std::fabs(value);
    const BinaryValue binary = Decompose(magnitude);
    if (std::optional<DecimalDigits> exact = ExactExpansion(binary))
        return *exact;
    if (std::optional<DecimalDigits> halfway = HalfwayExpansion(binary))
        return *halfway;
    return PrintedExpansion(magnitude);
}

void RoundDigits(DecimalDigits& number, int count) {
    if (count >= number.count)
        return;
    if (count < 0) {
        number.count = 0;
        return;
    }
    const bool up = number.digits[count] >= '5';
    number.count = count;
    if (!up)
        return;
    int i = count - 1;
    for (; i >= 0 && number.digits[i] == '9'; --i)
        number.digits[i] = '0';
    if (i >= 0) {
        ++number.digits[i];
    } else {
        // All nines: a 1 one place up, the zeros after it kept.
        number.digits[0] = '1';
        number.count = std::max(count, 1);
        ++number.exponent;
    }
}

void TrimTrailingZeros(DecimalDigits& number) {
    while (number.count > 0 && number.digits[number.count - 1] == '0')
        --number.count;
}

}  // namespace numora
