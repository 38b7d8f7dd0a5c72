// Every message box of the program goes through here, so that tests can capture what would be
// shown.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace numora {

enum class MessageKind { Information, Error };

// Receives what would be shown; an empty sink shows a real modal box titled "Numora".
using MessageSink = std::function<void(MessageKind kind, const QString& text)>;

// Installs a sink and returns the one it replaces.
MessageSink SetMessageSink(MessageSink sink);

// A box with the information or error icon, the title "Numora" and one OK button.
void ShowMessage(QWidget* parent, MessageKind kind, const QString& text);

// The standard error box for an error raised below the windows, in the user's language: the
// message with a full stop appended when its last character sorts after ".".
void ShowStandardError(QWidget* parent, const std::exception& error);

}  // namespace numora
