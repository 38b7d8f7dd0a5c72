// Windows' own text conversions, for what numora-eval reads from a console or a pipe and what it
// writes to a console.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace numora {

// `bytes` read in the Windows code page `codePage` (850, 1252, ...), as UTF-8.
std::string CodePageToUtf8(std::string_view bytes, unsigned codePage);

// UTF-16 text, as a console gives it, as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::wstring_view text);

// The console window that `file` writes to, or null when it writes to a file or a pipe.
void* ConsoleOf(std::FILE* file);

// Writes UTF-8 `text` to a console as Unicode, which the console shows whatever its code page;
// false when the write failed.
bool WriteConsoleUtf8(void* console, std::string_view text);

// The code page in which programs write for the console: the console's output code page (chcp),
// or, when the program has no console, the OEM code page of the system's language.
unsigned ConsoleCodePage();

}  // namespace numora
