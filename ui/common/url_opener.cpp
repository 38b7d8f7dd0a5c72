#include "ui/common/url_opener.h"

#include <QDesktopServices>

namespace numora {
namespace {

UrlOpener& CurrentOpener() {
    static UrlOpener opener;
    return opener;
}

}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener) {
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

}  // namespace numora
