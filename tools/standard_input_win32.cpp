#include "tools/standard_input.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <iostream>
#include <iterator>

#include "tools/input_text.h"
#include "tools/windows_text.h"

namespace numora {
namespace {

// Appends what the console gives next to `typed`; false when it gives nothing more.
bool ReadConsole(void* console, std::wstring& typed) {
    wchar_t buffer[4096];
    DWORD read = 0;
    if (!::ReadConsoleW(console, buffer, std::size(buffer), &read, nullptr) || read == 0)
        return false;
    typed.append(buffer, read);
    return true;
}

}  // namespace

StandardInput::StandardInput() {
    HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input != INVALID_HANDLE_VALUE && ::GetConsoleMode(input, &mode))
        console_ = input;
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
}

bool StandardInput::ReadLine(std::string& line) {
    if (console_ != nullptr)
        return ReadConsoleLine(line);
    std::string bytes;
    if (!std::getline(std::cin, bytes))
        return false;
    const std::string_view text = atStart_ ? WithoutByteOrderMark(bytes) : bytes;
    atStart_ = false;
    line = PipedLineToUtf8(
        text, [](std::string_view other) { return CodePageToUtf8(other, ConsoleCodePage()); });
    return true;
}

// The console hands over what was typed as UTF-16 once Enter is pressed, ending it with CR LF. A
// line that begins with Ctrl+Z ends the input, as at every Windows console.
bool StandardInput::ReadConsoleLine(std::string& line) {
    size_t end = typed_.find(L'\n');
    while (end == std::wstring::npos && ReadConsole(console_, typed_))
        end = typed_.find(L'\n');
    if (end == std::wstring::npos) {
        if (typed_.empty())
            return false;
        end = typed_.size();  // the last line, without a line end
    }
    std::wstring_view typed(typed_.data(), end);
    if (typed.starts_with(L'\x1A'))
        return false;
    if (typed.ends_with(L'\r'))
        typed.remove_suffix(1);
    line = Utf16ToUtf8(typed);
    typed_.erase(0, end + 1);
    return true;
}

bool StandardInput::LineWaiting() {
    return console_ == nullptr ? std::cin.rdbuf()->in_avail() > 0
                               : typed_.find(L'\n') != std::wstring::npos;
}

}  // namespace numora
