// The calculator: the application object, the session on its files and the one window that shows
// it, or, when a window already runs on the same files, that window brought to the front.
#include <QApplication>

#include "session/calculator_session.h"
#include "session/data_files.h"
#include "translations/translations.h"
#include "ui/main/main_window.h"
#include "ui/main/single_instance.h"

int main(int argc, char** argv) {
    numora::SetHomeFolderForQt();
    QApplication app(argc, argv);
    numora::InstallTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Numora"));
    QApplication::setApplicationVersion(QStringLiteral(NUMORA_VERSION));
    // Ties the window to its desktop entry, for the desktop's menu icon and task grouping.
    QGuiApplication::setDesktopFileName(QStringLiteral(NUMORA_APP_ID));
    const numora::DataFiles files = numora::DataFilesFor(QCoreApplication::applicationFilePath());
    numora::SingleInstance instance(files);
    if (!instance.Claim())
        return 0;
    numora::CalculatorSession session(files);
    numora::CalculatorWindow window(session);
    session.Load();
    instance.BringsToFront(window);
    window.ShowWhereLeft();
    return QApplication::exec();
}
