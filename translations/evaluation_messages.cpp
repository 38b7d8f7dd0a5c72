#include "translations/evaluation_messages.h"

#include <QCoreApplication>
#include <string>

namespace numora {
namespace {

// Every message an evaluation gives, as it gives it, for lupdate; a message is looked up by its
// text.
[[maybe_unused]] constexpr const char* kMessages[] = {
    QT_TRANSLATE_NOOP("numora::Evaluation", "Error de sintaxis."),
    QT_TRANSLATE_NOOP("numora::Evaluation", "Floating point division by zero."),
    QT_TRANSLATE_NOOP("numora::Evaluation", "Invalid floating point operation."),
    QT_TRANSLATE_NOOP("numora::Evaluation", "Floating point overflow."),
};

}  // namespace

QString EvaluationMessage(std::string_view message) {
    return QCoreApplication::translate("numora::Evaluation", std::string(message).c_str());
}

}  // namespace numora
