// Where the calculator keeps its settings, its history and the history's text copy.
#pragma once

#include <QString>
#include <string>

namespace numora {

struct DataFiles {
    std::string settings;     // numora.ini
    std::string history;      // numora.dat
    std::string historyText;  // history.txt
};

// Sets HOME to the user's home folder (HomeFolder) where HOME names none: Qt finds the user's
// folders through HOME alone, and the root when it is unset. Called before the application object
// is made, while no other thread runs.
void SetHomeFolderForQt();

// The settings and history files of an installed calculator lie in the user's configuration folder,
// whatever the account may write. Those of a portable copy (a build, the Windows zip, a copy
// placed anywhere) lie beside the executable, named like it, unless that folder cannot be written.
// The paths have the system's own separators. The history's text copy "history.txt" lies beside
// them, never in the working directory.
DataFiles DataFilesFor(const QString& executablePath);

// The choice DataFilesFor makes, told whether the files may lie beside the executable and the
// user's folder. The user's folder is made when it is chosen, unless it would be made right under
// the root. Options that an administrator left beside the executable are copied into it when it
// holds none yet; a history there never is, as it is another user's.
DataFiles ChooseDataFiles(const QString& executablePath, bool besideExecutable,
                          const QString& userFolder);

}  // namespace numora
