// The endpoint on POSIX systems: a local socket in the user's private runtime folder.
#include <QDir>

#include "ui/main/runtime_folder.h"
#include "ui/main/single_instance.h"

namespace numora {

InstanceEndpoint InstanceEndpointFor(const DataFiles& files) {
    const QString folder = PrivateRuntimeFolder();
    if (folder.isEmpty())
        return {};
    const QString server = QDir(folder).filePath(InstanceEndpointName(files));
    return {server, server + QStringLiteral(".lock")};
}

// Only the user can make a socket in the private folder, so whoever answers there is the user's.
bool ServedByThisUser(const QLocalSocket&) {
    return true;
}

}  // namespace numora
