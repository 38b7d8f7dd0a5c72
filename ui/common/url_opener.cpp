/*
 * Sends addresses and files to an installed replacement function or else to the desktop. OpenUrl
 * and OpenFile both look in one shared slot first, and a function found there takes the whole
 * request, so OpenFile then never runs failed. Outside Windows a file goes to xdg-open as a
 * watched child process, which lets a later failure still be reported.
 */
#include "ui/common/url_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace numora {
namespace {

UrlOpener& CurrentOpener() {
    static UrlOpener opener;
    return opener;
}

}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener) {
    // The slot is assigned again right after, since a moved-from function holds an unspecified
    // value.
    UrlOpener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

void OpenUrl(const QUrl& url) {
    if (const UrlOpener& opener = CurrentOpener()) {
        opener(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

// On Windows the system's call says at once whether a program opened the file: no child is
// watched, and context goes unused.
void OpenFile(const QString& path, [[maybe_unused]] QObject* context,
              std::function<void()> failed) {
    const QUrl url = QUrl::fromLocalFile(path);
    if (const UrlOpener& opener = CurrentOpener()) {
        opener(url);
        return;
    }
#ifndef Q_OS_WIN
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty()) {
        auto* process = new QProcess(context);
        // The program it starts may outlive the calculator: it writes to no pipe of ours.
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::finished, context,
                         [process, failed](int code, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || code != 0)
                                 failed();
                             // Deletion waits for the event loop because the process is still
                             // emitting this signal.
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::errorOccurred, context,
                         [process, failed](QProcess::ProcessError error) {
                             // Other errors, such as a crash, are left to the finished handler; a
                             // process that never started emits no finished. So failed runs once
                             // at most.
                             if (error != QProcess::FailedToStart)
                                 return;
                             failed();
                             process->deleteLater();
                         });
        process->start(xdgOpen, {path});
        return;
    }
#endif
    if (!QDesktopServices::openUrl(url))
        failed();
}

}  // namespace numora
