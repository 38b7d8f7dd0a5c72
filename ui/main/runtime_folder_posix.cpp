/*
 * Finds the folder by testing the choices in order and stopping at the first that passes. The test
 * also creates a missing folder, so the search can leave a new one behind.
 */
#include "ui/main/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>

namespace numora {

QStringList RuntimeFolderChoices(const QString& xdgRuntimeDir, const QString& tempFolder,
                                 uint userId) {
    QStringList choices;
    // An unset or relative value adds no choice, which leaves the temporary folder's entry as the
    // only one.
    if (QDir::isAbsolutePath(xdgRuntimeDir))
        choices << QDir::cleanPath(xdgRuntimeDir);
    choices << QDir(tempFolder).filePath(QStringLiteral("numora-%1").arg(userId));
    return choices;
}

bool MakePrivateFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    // Fails when the name is taken already; the checks below judge whatever holds it.
    ::mkdir(path.constData(), S_IRWXU);
    struct stat status {};
    // lstat looks at a link itself, not at its target, so a link fails S_ISDIR. Mode 0755 passes,
    // 0770 does not.
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString PrivateRuntimeFolder() {
    const QStringList choices = RuntimeFolderChoices(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                                     QDir::tempPath(), ::geteuid());
    const auto found = std::find_if(choices.begin(), choices.end(), MakePrivateFolder);
    return found == choices.end() ? QString() : *found;
}

}  // namespace numora
