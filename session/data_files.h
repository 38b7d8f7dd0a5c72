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

// The settings and history files beside the executable, named like it; when that folder cannot be
// written (a system-wide install), in the user's configuration folder instead. The paths have the
// system's own separators. The history's text copy "history.txt" lies beside them, never in the
// working directory.
DataFiles DataFilesFor(const QString& executablePath);

// The choice DataFilesFor makes, told whether the executable's folder can be written and the
// user's folder. The user's folder is made when it is chosen, unless it would be made right under
// the root. Options that an administrator left beside the executable are copied into it when it
// holds none yet; a history there never is, as it is another user's.
DataFiles ChooseDataFiles(const QString& executablePath, bool executableFolderWritable,
                          const QString& userFolder);

}  // namespace numora
