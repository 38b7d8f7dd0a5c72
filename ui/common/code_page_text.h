// The border between the window's texts and the engine's Windows-1252 expression texts.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace numora {

// Characters outside the code page become "?".
std::string ToCp1252(const QString& text);
QString FromCp1252(std::string_view text);

}  // namespace numora
