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

// The settings and history files beside the executable, named like it; when that folder cannot be
// written (a system-wide install), in the user's configuration folder instead. The history's text
// copy "history.txt" lies beside them, never in the working directory.
DataFiles DataFilesFor(const QString& executablePath);

// The choice DataFilesFor makes, told whether the executable's folder can be written and the
// user's folder. The user's folder is made when it is chosen, and each of its two files that it
// does not hold yet is first copied from beside the executable, so that options and a history
// left there are read.
DataFiles ChooseDataFiles(const QString& executablePath, bool executableFolderWritable,
                          const QString& userFolder);

}  // namespace numora
