/*
 * Looks up each form of a message in Qt's installed translations and returns the finished text.
 */
#include "translations/message_text.h"

#include <QCoreApplication>

namespace numora {

QString TranslatedText(const Message& message) {
    return QString::fromStdString(MessageText(message, [](const char* form) {
        return QCoreApplication::translate(kMessageContext, form).toStdString();
    }));
}

}  // namespace numora
