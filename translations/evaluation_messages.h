// The texts the calculator shows for an expression it cannot evaluate, in the user's language.
#pragma once

#include <QString>
#include <string_view>

namespace numora {

// `message`, an evaluation's message ("Error de sintaxis." or an arithmetic error with its full
// stop), translated into the language installed; itself when there is no translation.
QString EvaluationMessage(std::string_view message);

}  // namespace numora
