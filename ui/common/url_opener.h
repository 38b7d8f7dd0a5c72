// Hands addresses and files to the desktop (mail program, web browser, text editor), through one
// function that tests replace.
#pragma once

#include <QUrl>
#include <functional>

class QObject;

namespace numora {

using UrlOpener = std::function<void(const QUrl& url)>;

// Installs an opener and returns the one it replaces; an empty one means QDesktopServices.
UrlOpener SetUrlOpener(UrlOpener opener);

void OpenUrl(const QUrl& url);

// Opens a local file with the desktop's program for its type, through the opener as OpenUrl does.
// failed runs, while context lives, when nothing opened it: no program could be started, or,
// outside Windows, xdg-open (which QDesktopServices runs too) ended in failure, which it does once
// it has found no program or the program it waits for has failed.
void OpenFile(const QString& path, QObject* context, std::function<void()> failed);

}  // namespace numora
