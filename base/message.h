// A text for the user kept as its English form and the texts that fill the form's places, so that
// a window can show it in the user's language while the layers below speak English only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace numora {

// The context under which the forms of messages are translated.
inline constexpr char kMessageContext[] = "numora::Message";

struct Message {
    std::string form;  // UTF-8; "%1" to "%9" stand for the arguments
    std::vector<Message> arguments{};
    bool verbatim = false;  // a path, a name or the system's own words: never translated

    bool empty() const { return form.empty(); }
    bool operator==(const Message&) const = default;
};

// A text shown as it is.
Message Verbatim(std::string text);

// The message ended by a full stop ("%1."), a form of its own as languages end sentences
// differently.
Message Sentence(Message message);

// A form's text in the user's language (UTF-8), told the English form.
using FormTranslator = std::function<std::string(const char* form)>;

// The text of message: its form, translated unless verbatim, with each place filled by the text of
// its argument; a place without an argument stays as it is. Without a translator, the English.
std::string MessageText(const Message& message, const FormTranslator& translate = {});

}  // namespace numora
