// The calculator: the application object and its one window at start.
#include <QApplication>

#include "ui/main/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numora"));
    QApplication::setApplicationVersion(QStringLiteral(NUMORA_VERSION));
    numora::Tfrmnumora frmnumora(numora::DataFilesFor(QCoreApplication::applicationFilePath()));
    frmnumora.show();
    return QApplication::exec();
}
