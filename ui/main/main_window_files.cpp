// The window's side of the session's files: the notices they give shown, the windows' places and
// the history saved as the window closes or the desktop session ends, and the history's text copy
// opened.
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QSessionManager>

#include "session/calculator_session.h"
#include "ui/common/message_box.h"
#include "ui/common/url_opener.h"
#include "ui/main/main_window.h"

namespace numora {

void CalculatorWindow::ShowNotice(const Notice& notice) {
    ShowMessage(
        this,
        notice.kind == Notice::Kind::Information ? MessageKind::Information : MessageKind::Error,
        notice.text);
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    KeepPlaces();
    if (const std::optional<Notice> failed = session_.SaveAtEnd())
        ShowNotice(*failed);
    QMainWindow::closeEvent(event);
}

void CalculatorWindow::SaveForLogout(QSessionManager& manager) {
    KeepPlaces();
    const std::optional<Notice> failed = session_.SaveAtEnd();
    if (failed && manager.allowsErrorInteraction()) {
        ShowNotice(*failed);
        manager.release();
    }
}

void CalculatorWindow::OpenHistoryText() {
    if (!session_.SaveHistoryText())
        return;
    const QString path =
        QFileInfo(QString::fromStdString(session_.Files().historyText)).absoluteFilePath();
    OpenFile(path, this, [this, path] {
        ShowMessage(this, MessageKind::Information,
                    tr("No program could open the history's text copy. It was written to %1.")
                        .arg(QDir::toNativeSeparators(path)));
    });
}

}  // namespace numora
