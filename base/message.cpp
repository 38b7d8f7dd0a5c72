#include "base/message.h"

#include <string_view>

#include "base/translation_marks.h"

namespace numora {
namespace {

// The argument whose place "%1" to "%9" begins at form[at], if any.
const Message* ArgumentAt(const Message& message, std::string_view form, std::size_t at) {
    if (form[at] != '%' || at + 1 == form.size() || form[at + 1] < '1' || form[at + 1] > '9')
        return nullptr;
    const auto place = static_cast<std::size_t>(form[at + 1] - '1');
    return place < message.arguments.size() ? &message.arguments[place] : nullptr;
}

}  // namespace

Message Verbatim(std::string text) {
    return Message{.form = std::move(text), .verbatim = true};
}

Message Sentence(Message message) {
    return Message{.form = QT_TRANSLATE_NOOP("numora::Message", "%1."),
                   .arguments = {std::move(message)}};
}

// One pass over the form, so that an argument holding "%2" is never filled in itself.
std::string MessageText(const Message& message, const FormTranslator& translate) {
    const std::string form =
        translate && !message.verbatim ? translate(message.form.c_str()) : message.form;
    std::string text;
    for (std::size_t at = 0; at < form.size(); ++at) {
        if (const Message* argument = ArgumentAt(message, form, at)) {
            text += MessageText(*argument, translate);
            ++at;
        } else {
            text += form[at];
        }
    }
    return text;
}

}  // namespace numora
