// Hands addresses and files to the desktop (mail program, web browser, text editor), through one
// function that tests replace.
#pragma once

#include <QUrl>
#include <functional>

namespace numora {

using UrlOpener = std::function<void(const QUrl& url)>;

// Installs an opener and returns the one it replaces; an empty one means QDesktopServices.
UrlOpener SetUrlOpener(UrlOpener opener);

void OpenUrl(const QUrl& url);

}  // namespace numora
