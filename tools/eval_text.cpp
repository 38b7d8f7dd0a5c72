/*
 * Builds a Message whose arguments go in verbatim, and has its form translated under the
 * "numora-eval" context, whatever the caller.
 */
#include "tools/eval_text.h"

#include "base/message.h"
#include "translations/compiled_translations.h"

namespace numora {

std::string EvalText(const char* form, std::initializer_list<std::string> arguments) {
    Message message{.form = form};
    for (const std::string& argument : arguments)
        message.arguments.push_back(Verbatim(argument));
    return CompiledMessageText(message, "numora-eval");
}

}  // namespace numora
