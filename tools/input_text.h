// What numora-eval makes of the bytes of its standard input.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace numora {

// `text` without the UTF-8 byte-order mark that Windows Notepad writes at the start of a file.
std::string_view WithoutByteOrderMark(std::string_view text);

// A line of piped input in UTF-8: its bytes as they are when they are UTF-8, otherwise what
// `fromCodePage` makes of them, reading them in the code page that older programs write.
std::string PipedLineToUtf8(std::string_view bytes,
                            const std::function<std::string(std::string_view)>& fromCodePage);

}  // namespace numora
