// Where the program keeps its files.
#pragma once

#include <string>
#include <string_view>

namespace numora {

// The settings file and the history file lie beside the executable, named like it with the
// extension replaced (or appended when it has none): "/opt/numora/numora" gives
// "/opt/numora/numora.ini" and "/opt/numora/numora.dat".
std::string SettingsFilePath(std::string_view executablePath);
std::string HistoryFilePath(std::string_view executablePath);

// The history as plain text, in the current working directory.
inline constexpr std::string_view kHistoryTextFileName = "history.txt";

}  // namespace numora
