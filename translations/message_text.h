// The messages of the layers below the windows, in the user's language.
#pragma once

#include <QString>

#include "base/message.h"

namespace numora {

// The text of message, each form translated into the language installed (context
// kMessageContext); the English where there is no translation.
QString TranslatedText(const Message& message);

}  // namespace numora
