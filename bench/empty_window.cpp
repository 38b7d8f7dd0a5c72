// The floor of the start-up measurement: a Qt program that only shows an empty window of the
// calculator's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.setFixedSize(445, 382);
    window.show();
    return QApplication::exec();
}
