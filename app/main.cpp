// The calculator: the application object and its one window at start.
#include <QApplication>

#include "ui/main/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Numora"));
    numora::Tfrmnumora frmnumora;
    frmnumora.show();
    return QApplication::exec();
}
