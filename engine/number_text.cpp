#include "engine/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/decimal_digits.h"
#include "engine/errors.h"

namespace numora {
namespace {

constexpr int kExpansionDigits = 18;
constexpr int kGeneralDigits = 15;            // of FormatNumber
constexpr int kFixedFormLowestExponent = -3;  // 0.0001 = 0.1 × 10^-3

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of a finite non-zero value rounded to `significantDigits`, trailing zeros dropped.
DecimalDigits RoundedDigits(long double value, int significantDigits) {
    DecimalDigits number = ExpandDecimal(value);
    RoundDigits(number, significantDigits);
    TrimTrailingZeros(number);
    return number;
}

bool UsesScientificForm(const DecimalDigits& number, int significantDigits) {
    return number.exponent > significantDigits || number.exponent < kFixedFormLowestExponent;
}

// "E", the exponent's sign when negative and its digits, at least `minimumDigits` of them.
void AppendExponent(std::string& text, int exponent, int minimumDigits) {
    text += 'E';
    if (exponent < 0)
        text += '-';
    const std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minimumDigits)
        text.append(minimumDigits - digits.size(), '0');
    text += digits;
}

// d1, then the separator and the other digits when there are any, then the exponent.
void AppendScientific(std::string& text, const DecimalDigits& number, char separator,
                      int minimumExponentDigits) {
    text += number.digits[0];
    if (number.digits.size() > 1) {
        text += separator;
        text.append(number.digits, 1);
    }
    AppendExponent(text, number.exponent - 1, minimumExponentDigits);
}

// The digit at a place counted from the first significant one, "0" beyond the digits there are.
char DigitAt(const DecimalDigits& number, int place) {
    if (place < 0 || place >= static_cast<int>(number.digits.size()))
        return '0';
    return number.digits[place];
}

// The integer digits ("0" when there are none), then the separator and `decimals` more places.
void AppendFixed(std::string& text, const DecimalDigits& number, int decimals, char separator) {
    if (number.exponent <= 0) {
        text += '0';
    } else {
        for (int place = 0; place < number.exponent; ++place)
            text += DigitAt(number, place);
    }
    if (decimals == 0)
        return;
    text += separator;
    for (int place = number.exponent; place < number.exponent + decimals; ++place) {
        text += DigitAt(number, place);
    }
}

// Scales the decimal digits by ten to `exponent` in extended precision, correctly rounded.
long double ScaleDigits(const std::string& digits, long long exponent, std::string_view original) {
    if (digits.empty())
        return 0.0L;
    const std::string text = digits + 'e' + std::to_string(exponent);
    const long double value = std::strtold(text.c_str(), nullptr);
    // Underflow gives zero or a denormal value silently; only overflow fails.
    if (std::isinf(value))
        throw FloatConversionError(original);
    return value;
}

}  // namespace

std::string FormatGeneral(long double value, int significantDigits, char separator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";

    const DecimalDigits number = RoundedDigits(value, significantDigits);
    std::string text;
    if (value < 0)
        text += '-';
    if (UsesScientificForm(number, significantDigits)) {
        AppendScientific(text, number, separator, 0);
    } else {
        const int fractionDigits =
            std::max(0, static_cast<int>(number.digits.size()) - number.exponent);
        AppendFixed(text, number, fractionDigits, separator);
    }
    return text;
}

std::string FormatNumber(long double value, char separator) {
    return FormatGeneral(value, kGeneralDigits, separator);
}

std::string FormatResult(long double value, int decimals, char separator) {
    decimals = std::clamp(decimals, 0, kExpansionDigits);
    DecimalDigits number;
    if (value != 0)
        number = ExpandDecimal(value);

    // The exponent form stands exactly where FormatNumber writes the scientific form.
    DecimalDigits general = number;
    RoundDigits(general, kGeneralDigits);
    std::string text;
    if (value != 0 && UsesScientificForm(general, kGeneralDigits)) {
        if (value < 0)
            text += '-';
        number.digits.resize(kExpansionDigits, '0');
        AppendScientific(text, number, separator, decimals <= 4 ? decimals : 0);
        return text;
    }
    // At most the 18 expanded digits are rounded; places beyond them are written as "0".
    RoundDigits(number, std::min(number.exponent + decimals, kExpansionDigits));
    if (value < 0)
        text += '-';
    AppendFixed(text, number, decimals, separator);
    return text;
}

long double ParseNumber(std::string_view text, char separator) {
    constexpr int kExponentLimit = 500;
    size_t i = 0;
    const auto at = [&](size_t index) { return index < text.size() ? text[index] : '\0'; };

    while (at(i) == ' ')
        ++i;
    const bool negative = at(i) == '-';
    if (at(i) == '-' || at(i) == '+')
        ++i;

    std::string digits;  // significant digits, leading zeros dropped
    long long scale = 0;
    bool mantissaRead = false;
    for (; IsDigit(at(i)); ++i, mantissaRead = true) {
        if (!digits.empty() || at(i) != '0')
            digits += at(i);
    }
    if (at(i) == separator) {
        mantissaRead = true;
        for (++i; IsDigit(at(i)); ++i, --scale) {
            if (!digits.empty() || at(i) != '0')
                digits += at(i);
        }
    }
    if (!mantissaRead)
        throw FloatConversionError(text);

    if (at(i) == 'E' || at(i) == 'e') {
        ++i;
        const bool negativeExponent = at(i) == '-';
        if (at(i) == '-' || at(i) == '+')
            ++i;
        int exponent = 0;
        for (; IsDigit(at(i)) && exponent < kExponentLimit; ++i)
            exponent = exponent * 10 + (at(i) - '0');
        scale += negativeExponent ? -exponent : exponent;
    }
    while (at(i) == ' ')
        ++i;
    if (i != text.size())
        throw FloatConversionError(text);

    const long double magnitude = ScaleDigits(digits, scale, text);
    return negative ? -magnitude : magnitude;
}

int32_t ParseInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    if (i == text.size())
        throw IntegerConversionError(text);

    constexpr long long kLimit = 2147483648LL;  // the magnitude of the lowest value
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            throw IntegerConversionError(text);
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kLimit)
            throw IntegerConversionError(text);
    }
    if (!negative && magnitude == kLimit)
        throw IntegerConversionError(text);
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace numora
