// Conversions between UTF-8 and the Windows-1252 code page that expression texts use.
#pragma once

#include <string>
#include <string_view>

namespace numora {

// Characters outside the code page become "?"; malformed UTF-8 sequences too. The second form
// sets lost when that happened.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Utf8ToCp1252(std::string_view utf8, bool& lost);
std::string Cp1252ToUtf8(std::string_view cp1252);

// Whether `text` is well-formed UTF-8 throughout (no cut-off sequence, overlong form or encoded
// surrogate).
bool IsUtf8(std::string_view text);

// The Unicode code point of one Windows-1252 byte, and the byte of a code point (0 when it has
// none).
char32_t Cp1252ToCodePoint(unsigned char byte);
unsigned char CodePointToCp1252(char32_t codePoint);

// The lower-case letter of a Windows-1252 byte: "A" to "Z" and the accented capitals; any other
// byte is returned as it is.
char Cp1252ToLower(char byte);

}  // namespace numora
