#include "ui/main/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>

namespace numora {
namespace {

// How long a start waits for a running window to take its call, or for another start at the
// same moment to finish its claim.
constexpr int kWaitMs = 3000;

}  // namespace

QString InstanceEndpointName(const DataFiles& files) {
    const QFileInfo settings(QString::fromStdString(files.settings));
    const QString folder = settings.absoluteDir().canonicalPath();
    const QString key = (folder.isEmpty() ? settings.absolutePath() : folder) + QLatin1Char('/') +
                        settings.fileName();
    // A hash keeps the name short enough for a socket path, whatever the folder.
    return QStringLiteral("numora-") +
           QString::fromLatin1(
               QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
}

void BringToFront(QWidget& window) {
    window.show();
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
}

SingleInstance::SingleInstance(const DataFiles& files) : endpoint_(InstanceEndpointFor(files)) {}

bool SingleInstance::Claim() {
    if (endpoint_.server.isEmpty())
        return true;
    // Two starts at the same moment take turns, so that exactly one of them listens.
    QLockFile turn(endpoint_.lock);
    turn.tryLock(kWaitMs);
    if (AskRunningWindowToShow())
        return false;
    // Nobody answers: what is left is the endpoint of a window that was killed. When listening
    // fails all the same, this window runs on without answering later starts.
    QLocalServer::removeServer(endpoint_.server);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(endpoint_.server);
    return true;
}

// A connection is the request itself: it carries nothing.
bool SingleInstance::AskRunningWindowToShow() const {
    QLocalSocket socket;
    socket.connectToServer(endpoint_.server);
    if (!socket.waitForConnected(kWaitMs) || !ServedByThisUser(socket))
        return false;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::BringsToFront(QWidget& window) {
    QObject::connect(&server_, &QLocalServer::newConnection, &window, [this, &window] {
        while (QLocalSocket* call = server_.nextPendingConnection())
            call->deleteLater();
        BringToFront(window);
    });
}

}  // namespace numora
