/*
 * Hands each message to one process-wide sink if it is set, and otherwise blocks in a modal box
 * until the user closes it. Errors take the same path once their text is translated.
 */
#include "ui/common/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "base/errors.h"
#include "translations/message_text.h"

namespace numora {
namespace {

MessageSink& CurrentSink() {
    static MessageSink sink;
    return sink;
}

}  // namespace

MessageSink SetMessageSink(MessageSink sink) {
    // The old sink is moved out before the new one takes its place, so a caller can put it back
    // later.
    MessageSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text) {
    if (const MessageSink& sink = CurrentSink()) {
        sink(kind, text);
        return;
    }
    const auto icon =
        kind == MessageKind::Information ? QMessageBox::Information : QMessageBox::Critical;
    QMessageBox box(icon, QCoreApplication::translate("numora::MessageBox", "Numora"), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void ShowStandardError(QWidget* parent, const std::exception& error) {
    ShowMessage(parent, MessageKind::Error, TranslatedText(StandardErrorMessage(MessageOf(error))));
}

}  // namespace numora
