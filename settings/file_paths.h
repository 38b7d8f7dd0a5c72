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

// The history as plain text lies beside them too, as "history.txt" whatever the executable's
// name: "/opt/numora/history.txt".
std::string HistoryTextFilePath(std::string_view executablePath);

}  // namespace numora
