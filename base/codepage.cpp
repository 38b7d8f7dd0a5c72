/*
 * Converts text between UTF-8 and Windows-1252, one code point at a time. Towards the code page,
 * DecodeUtf8 reads a code point and CodePointToCp1252 finds its byte; the way back runs through
 * Cp1252ToCodePoint and AppendUtf8. A malformed sequence travels as kMalformed, which has no byte,
 * so it turns into "?" on the same path as a character outside the code page. IsUtf8 relies on the
 * same decoder, so both agree on what is malformed.
 */
#include "base/codepage.h"

#include <array>

namespace numora {
namespace {

// 0x80..0x9F; the five bytes the code page leaves undefined map to the C1 control of the same
// value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough here, as no byte of the code page maps to 0x10000 or above; 0x20AC, for
// example, is written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// What DecodeUtf8 returns for a malformed sequence: no code point at all.
constexpr char32_t kMalformed = 0xFFFFFFFF;

// Decodes one UTF-8 sequence at pos and advances pos; returns kMalformed for a malformed one.
char32_t DecodeUtf8(std::string_view s, size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        // A stray continuation byte or a lead from 0xF8 up; pos has already moved past it, so the
        // callers' loops still advance.
        return kMalformed;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is not consumed: C3 41 gives one malformed result, and
        // the next call reads "A".
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80)
            return kMalformed;
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    // min catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kMalformed;
    return cp;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

unsigned char CodePointToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return 0;
}

char Cp1252ToLower(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    // 0xD7 is the multiplication sign; adding 0x20 would turn it into 0xF7, the division sign.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        return static_cast<char>(b + 0x20);
    }
    switch (b) {
        case 0x8A:  // S with caron
        case 0x8C:  // ligature OE
        case 0x8E:  // Z with caron
            return static_cast<char>(b + 0x10);
        case 0x9F:  // Y with diaeresis
            return static_cast<char>(0xFF);
        default:
            return byte;
    }
}

std::string Utf8ToCp1252(std::string_view utf8) {
    bool lost = false;
    return Utf8ToCp1252(utf8, lost);
}

// lost is only ever set, not cleared, so it must start as false; one flag can then gather the
// losses of several calls.
std::string Utf8ToCp1252(std::string_view utf8, bool& lost) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        const unsigned char byte = CodePointToCp1252(cp);
        // Byte 0 means "no byte" except for U+0000 itself, which is kept as a zero byte.
        if (byte == 0 && cp != 0) {
            lost = true;
            out += '?';
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

bool IsUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        if (DecodeUtf8(text, pos) == kMalformed)
            return false;
    }
    return true;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (const char c : cp1252)
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace numora
