// One window for each set of settings and history files: a second start on the same files brings
// the running window to the front and ends, since two windows would overwrite each other's
// history. Windows on different files run side by side.
#pragma once

#include <QLocalServer>
#include <QString>

#include "ui/main/data_files.h"

class QWidget;

namespace numora {

// The local endpoint of the window that uses the files, named from the canonical path of the
// settings file's folder and the file's name.
QString InstanceEndpointName(const DataFiles& files);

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

    QString name_;
    QLocalServer server_;
};

}  // namespace numora
