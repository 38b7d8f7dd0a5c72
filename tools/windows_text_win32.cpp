/*
 * Converts between code pages, UTF-8 and UTF-16 through the Windows API, and finds and writes to
 * consoles. Each conversion calls the API twice, first without a buffer to learn the length, then
 * to fill a string of that size. CodePageToUtf8 goes through UTF-16 and leaves the second half to
 * Utf16ToUtf8.
 */
#include "tools/windows_text.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <io.h>

#include <algorithm>
#include <climits>

namespace numora {

std::string Utf16ToUtf8(std::wstring_view text) {
    // The API takes lengths as int and rejects a length of 0, so both cases return an empty string
    // early.
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const int length = static_cast<int>(text.size());
    const int needed =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(needed), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

std::string CodePageToUtf8(std::string_view bytes, unsigned codePage) {
    if (bytes.empty() || bytes.size() > INT_MAX)
        return {};
    const int length = static_cast<int>(bytes.size());
    const int needed = ::MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), needed);
    return Utf16ToUtf8(wide);
}

void* ConsoleOf(std::FILE* file) {
    HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
    // GetConsoleMode fails for a file or a pipe, which is what tells them from a console.
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteConsoleUtf8(void* console, std::string_view text) {
    if (text.empty())
        return true;
    if (text.size() > INT_MAX)
        return false;
    const int length = static_cast<int>(text.size());
    const int needed = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), needed);
    // A console takes a long text in parts.
    for (size_t start = 0; start < wide.size();) {
        // For 40000 UTF-16 units the parts are 16384, 16384 and 7232 when each is written in full.
        const DWORD part = static_cast<DWORD>(std::min<size_t>(wide.size() - start, 16384));
        DWORD written = 0;
        if (!::WriteConsoleW(console, wide.data() + start, part, &written, nullptr) || written == 0)
            return false;
        // Goes on from what was really written, so a short write loses nothing.
        start += written;
    }
    return true;
}

unsigned ConsoleCodePage() {
    if (const UINT console = ::GetConsoleOutputCP(); console != 0)
        return console;
    // The system's, which GetOEMCP() does not give: the manifest makes the program's own UTF-8.
    DWORD system = 0;
    ::GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTCODEPAGE | LOCALE_RETURN_NUMBER,
                     reinterpret_cast<LPWSTR>(&system), sizeof system / sizeof(wchar_t));
    // A failed query leaves `system` at 0, and 437 is used instead.
    return system != 0 ? system : 437;
}

}  // namespace numora
