#include "ui/common/message_box.h"

#include <QMessageBox>

#include "base/errors.h"

namespace numora {
namespace {

MessageSink& CurrentSink() {
    static MessageSink sink;
    return sink;
}

}  // namespace

MessageSink SetMessageSink(MessageSink sink) {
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
    QMessageBox box(icon, QStringLiteral("Numora"), text, QMessageBox::Ok, parent);
    box.exec();
}

void ShowStandardError(QWidget* parent, const QString& message) {
    const std::string text = StandardErrorText(message.toStdString());
    ShowMessage(parent, MessageKind::Error, QString::fromStdString(text));
}

QString ErrorMessageText(const std::exception& error) {
    return QString::fromStdString(Utf8MessageOf(error));
}

void ShowStandardError(QWidget* parent, const std::exception& error) {
    ShowStandardError(parent, ErrorMessageText(error));
}

}  // namespace numora
