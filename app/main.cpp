// The calculator: the application object and its one window at start.
#include <QApplication>

#include "ui/main/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numora"));
    QApplication::setApplicationVersion(QStringLiteral(NUMORA_VERSION));
    // Ties the window to its desktop entry, for the desktop's menu icon and task grouping.
    QGuiApplication::setDesktopFileName(QStringLiteral(NUMORA_APP_ID));
    numora::Tfrmnumora frmnumora(numora::DataFilesFor(QCoreApplication::applicationFilePath()));
    frmnumora.show();
    return QApplication::exec();
}
