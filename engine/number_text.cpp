#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/errors.h"
#include "engine/decimal_digits.h"

namespace numora {
namespace {

constexpr int kExpansionDigits = DecimalDigits::kCapacity;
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
        text.append(static_cast<size_t>(minimumDigits) - digits.size(), '0');
    text += digits;
}

// d1, then the separator and the other digits when there are any, then the exponent.
void AppendScientific(std::string& text, const DecimalDigits& number, char separator,
                      int minimumExponentDigits) {
    const std::string_view digits = number.Text();
    text += digits[0];
    if (digits.size() > 1) {
        text += separator;
        text += digits.substr(1);
    }
    AppendExponent(text, number.exponent - 1, minimumExponentDigits);
}

// The digits at places [from, from + count) counted from the first significant one, "0" for the
// places before or beyond the digits there are.
void AppendPlaces(std::string& text, std::string_view digits, int from, int count) {
    const size_t start = text.size();
    text.resize(start + static_cast<size_t>(count), '0');
    const int first = std::max(from, 0);
    const int last = std::min(from + count, static_cast<int>(digits.size()));
    if (first < last) {
        const auto length = static_cast<size_t>(last - first);
        digits.substr(static_cast<size_t>(first), length)
            .copy(text.data() + start + (first - from), length);
    }
}

// The integer digits ("0" when there are none), then the separator and `decimals` more places.
void AppendFixed(std::string& text, const DecimalDigits& number, int decimals, char separator) {
    if (number.exponent <= 0) {
        text += '0';
    } else {
        AppendPlaces(text, number.Text(), 0, number.exponent);
    }
    if (decimals == 0)
        return;
    text += separator;
    AppendPlaces(text, number.Text(), number.exponent, decimals);
}

// 10^0 to 10^27, all exact in extended precision.
constexpr auto kExactPowersOfTen = [] {
    std::array<long double, 28> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// The parts of a number text of the accepted shape.
struct NumberShape {
    bool negative = false;
    std::string_view whole;     // the digits before the separator
    std::string_view fraction;  // the digits after it
    int exponent = 0;
};

// The value of the digits scaled by ten to the exponent, correctly rounded; nullopt beyond the
// range. A value too small for it becomes zero or a denormal value.
std::optional<long double> Magnitude(const NumberShape& shape) {
    constexpr size_t kDigitsInSignificand = 19;
    const long long scale = shape.exponent - static_cast<long long>(shape.fraction.size());
    uint64_t leading = 0;  // the first 19 significant digits
    size_t significant = 0;
    for (const std::string_view part : {shape.whole, shape.fraction}) {
        for (const char digit : part) {
            if (significant == 0 && digit == '0')
                continue;
            if (++significant <= kDigitsInSignificand)
                leading = leading * 10 + static_cast<uint64_t>(digit - '0');
        }
    }
    if (significant == 0)
        return 0.0L;
    const auto scaleMagnitude = static_cast<size_t>(std::llabs(scale));
    if (significant <= kDigitsInSignificand && scaleMagnitude < kExactPowersOfTen.size()) {
        // Both operands are exact, so one multiplication or division rounds correctly.
        const long double power = kExactPowersOfTen[scaleMagnitude];
        return scale < 0 ? leading / power : leading * power;
    }
    const std::string text =
        std::string(shape.whole) + std::string(shape.fraction) + 'e' + std::to_string(scale);
    const long double value = std::strtold(text.c_str(), nullptr);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// Reads the accepted shape from left to right; nullopt for any other text.
std::optional<NumberShape> ReadShape(std::string_view text, char separator) {
    constexpr int kExponentLimit = 500;
    size_t i = 0;
    const auto at = [&](size_t index) { return index < text.size() ? text[index] : '\0'; };
    const auto digitsFrom = [&](size_t from) {
        size_t end = from;
        while (IsDigit(at(end)))
            ++end;
        return text.substr(from, end - from);
    };

    NumberShape shape;
    while (at(i) == ' ')
        ++i;
    shape.negative = at(i) == '-';
    if (at(i) == '-' || at(i) == '+')
        ++i;
    shape.whole = digitsFrom(i);
    i += shape.whole.size();
    const bool hasSeparator = at(i) == separator;
    if (hasSeparator) {
        shape.fraction = digitsFrom(++i);
        i += shape.fraction.size();
    }
    if (shape.whole.empty() && !hasSeparator)
        return std::nullopt;

    if (at(i) == 'E' || at(i) == 'e') {
        ++i;
        const bool negativeExponent = at(i) == '-';
        if (at(i) == '-' || at(i) == '+')
            ++i;
        // Reading stops once the exponent reaches 500; a digit left over fails the text.
        for (; IsDigit(at(i)) && shape.exponent < kExponentLimit; ++i)
            shape.exponent = shape.exponent * 10 + (at(i) - '0');
        if (negativeExponent)
            shape.exponent = -shape.exponent;
    }
    while (at(i) == ' ')
        ++i;
    if (i != text.size())
        return std::nullopt;
    return shape;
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
        const int fractionDigits = std::max(0, number.count - number.exponent);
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
    const std::optional<NumberShape> shape = ReadShape(text, separator);
    if (!shape)
        throw FloatConversionError(text);
    const std::optional<long double> magnitude = Magnitude(*shape);
    if (!magnitude)
        throw FloatConversionError(text);
    return shape->negative ? -*magnitude : *magnitude;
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
