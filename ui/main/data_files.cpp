/*
 * Places the settings and history files beside the executable, or in the user's configuration
 * folder where that folder is not writable.
 */
#include "ui/main/data_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/file_paths.h"

namespace numora {

DataFiles DataFilesFor(const QString& executablePath) {
    const QFileInfo executable(executablePath);
    QString folder = executable.absolutePath();
    if (!QFileInfo(folder).isWritable()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // writableLocation only names a folder, which may not exist yet.
        QDir().mkpath(folder);
    }
    const std::string beside = QDir(folder).filePath(executable.fileName()).toStdString();
    return {SettingsFilePath(beside), HistoryFilePath(beside), std::string(kHistoryTextFileName)};
}

}  // namespace numora
