/*
 * Asks the clipboard's MIME data for text; no data at all counts as none.
 */
#include "ui/common/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace numora {

bool ClipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

}  // namespace numora
