// numora-eval's own texts in the user's language.
#pragma once

#include <initializer_list>
#include <string>

#include "base/translation_marks.h"

namespace numora {

// The text of `form`, which is marked QT_TRANSLATE_NOOP("numora-eval", ...), in the language taken
// into use (UseUserLanguage), with its places "%1" to "%9" filled by `arguments` as they are.
std::string EvalText(const char* form, std::initializer_list<std::string> arguments = {});

}  // namespace numora
