// One window for each set of settings and history files: a second start on the same files brings
// the running window to the front and ends, since two windows would overwrite each other's
// history. Windows on different files run side by side.
#pragma once

#include <QLocalServer>
#include <QString>

#include "session/data_files.h"

class QLocalSocket;
class QWidget;

namespace numora {

// The name of the endpoint of the window that uses the files, made from the canonical path of the
// settings file's folder and the file's name.
QString InstanceEndpointName(const DataFiles& files);

// Where the window that uses the files answers later starts, and the lock by which two starts
// take turns. Both lie where only the user can make them: another account that could would pose
// as the window and keep the user's calculator from starting. server is empty when there is no
// such place, and the window then answers no later start. Each system has its own file.
struct InstanceEndpoint {
    QString server;
    QString lock;
};
InstanceEndpoint InstanceEndpointFor(const DataFiles& files);

// True when the process that answers on socket runs as the same user as this one.
bool ServedByThisUser(const QLocalSocket& socket);

// Shows the window, not minimised, raised and active.
void BringToFront(QWidget& window);

class SingleInstance {
public:
    explicit SingleInstance(const DataFiles& files);

    // False when a window already runs on the files: it was asked to come to the front. True
    // otherwise, with the endpoint taken over for this start, also from a window that was killed.
    bool Claim();

    // From now on each later start on the files brings window to the front.
    void BringsToFront(QWidget& window);

private:
    bool AskRunningWindowToShow() const;

    InstanceEndpoint endpoint_;
    QLocalServer server_;
};

}  // namespace numora
