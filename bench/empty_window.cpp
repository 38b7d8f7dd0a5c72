// The floor of the start-up measurement: a Qt program that only shows an empty window of the
// calculator's size. Given a text, it shows that text in the window instead, which adds what any
// window pays to show text: the font configuration, a font and the drawing of its letters.
#include <QApplication>
#include <QLabel>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> window =
        argc > 1 ? std::make_unique<QLabel>(QString::fromLocal8Bit(argv[1]))
                 : std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Empty window"));
    window->setFixedSize(445, 382);
    window->show();
    return QApplication::exec();
}
