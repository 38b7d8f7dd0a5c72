/*
 * Turns text into a 32-bit integer: the sign and the base prefix are taken off first, then the
 * digits are added up until the text ends, a character does not fit the base or the limit is
 * passed.
 */
#include "settings/integer_text.h"

namespace numora {
namespace {

unsigned DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    // Larger than either base, so the caller's digit >= base test refuses the character.
    return 99;
}

}  // namespace

std::optional<int32_t> ReadIntegerText(std::string_view text) {
    size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string_view::npos)
        return std::nullopt;
    const bool negative = text[pos] == '-';
    if (text[pos] == '-' || text[pos] == '+')
        ++pos;

    unsigned base = 10;
    if (text.substr(pos, 1) == "$") {
        base = 16, pos += 1;
    } else if (text.substr(pos, 2) == "0x" || text.substr(pos, 2) == "0X") {
        base = 16, pos += 2;
    }
    // A sign or prefix without digits, such as "-" or "$", is no number.
    if (pos == text.size())
        return std::nullopt;

    // A negative decimal may be one larger in magnitude, so "-2147483648" is accepted and
    // "2147483648" is not.
    const uint64_t limit = base == 16 ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const unsigned digit = DigitValue(text[pos]);
        if (digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checking after each digit keeps magnitude within 32 bits, so the next 64-bit
        // multiplication cannot overflow.
        if (magnitude > limit)
            return std::nullopt;
    }
    const auto bits = static_cast<uint32_t>(magnitude);
    // Negating the unsigned value is defined even for 0x80000000, which has no positive int32_t
    // counterpart.
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}

}  // namespace numora
