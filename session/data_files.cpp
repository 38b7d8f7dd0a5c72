#include "session/data_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>

#include "settings/file_paths.h"
#include "settings/home_folder.h"
#include "settings/utf8_path.h"
#include "settings/whole_file.h"

namespace numora {
namespace {

// The paths are held as the system writes them, so that every message that names one shows it so.
DataFiles FilesIn(const QString& folder, const QString& executableName) {
    const std::string beside =
        QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).filePath(executableName)))
            .toStdString();
    return {SettingsFilePath(beside), HistoryFilePath(beside), HistoryTextFilePath(beside)};
}

// A file that cannot be copied is left behind: the program then starts with the defaults.
void CopyIfMissing(const std::string& from, const std::string& to) {
    std::error_code ignored;  // a name that cannot be looked at cannot be written either
    if (std::filesystem::exists(std::filesystem::symlink_status(PathFromUtf8(to), ignored)))
        return;
    std::string bytes;
    if (!ReadWholeFile(from, bytes))
        (void)WriteWholeFile(to, bytes);
}

// Whether a file can be made in folder, tried with a file that is removed at once: on Windows the
// folder's attributes do not tell, as Program Files is closed to users by its access rights alone.
bool AcceptsNewFiles(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".numora-XXXXXX")));
    return probe.open();
}

// Makes the user's folder unless the nearest folder above it that exists is the root: the user's
// folder lies in a home folder, and with no home known Qt's folders begin at the root.
void MakeUserFolder(const QString& folder) {
    QString existing = QDir::cleanPath(folder);
    while (!QFileInfo::exists(existing)) {
        const QString above = QFileInfo(existing).path();
        if (above == existing)
            break;
        existing = above;
    }
    if (!QDir(existing).isRoot())
        QDir().mkpath(folder);
}

// Whether the executable was installed: the install step leaves a marker at a place of its own from
// the executable's folder, which a portable copy lacks.
bool IsInstalledCopy(const QString& executablePath) {
    const QString folder = QFileInfo(executablePath).absolutePath();
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral(NUMORA_INSTALL_MARKER)));
}

}  // namespace

void SetHomeFolderForQt() {
    if (const std::string home = HomeFolder(); !home.empty())
        qputenv("HOME", QByteArray::fromStdString(home));
}

DataFiles ChooseDataFiles(const QString& executablePath, bool besideExecutable,
                          const QString& userFolder) {
    const QFileInfo executable(executablePath);
    const DataFiles beside = FilesIn(executable.absolutePath(), executable.fileName());
    if (besideExecutable)
        return beside;
    MakeUserFolder(userFolder);
    const DataFiles user = FilesIn(userFolder, executable.fileName());
    CopyIfMissing(beside.settings, user.settings);
    return user;
}

DataFiles DataFilesFor(const QString& executablePath) {
    const QString folder = QFileInfo(executablePath).absolutePath();
    const bool beside = !IsInstalledCopy(executablePath) && AcceptsNewFiles(folder);
    return ChooseDataFiles(executablePath, beside,
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

}  // namespace numora
