#include "engine/engine_settings.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "base/codepage.h"

namespace numora {

// The decimal symbol of the user's regional settings, which the user may set apart from the
// language's (English with ","): the C library's locale knows only the language's.
char LocaleDecimalSeparator() {
    wchar_t symbol[8] = {};
    // The length counts the closing null: one character is 2.
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) != 2)
        return '.';
    // A symbol outside the code page has no character in an expression.
    const unsigned char byte = CodePointToCp1252(symbol[0]);
    return byte != 0 ? static_cast<char>(byte) : '.';
}

}  // namespace numora
