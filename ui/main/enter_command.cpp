// The Enter command: evaluates the command line, appends the history pair and sets the answer.

#include "engine/engine_settings.h"
#include "engine/evaluate.h"
#include "engine/number_text.h"
#include "ui/common/code_page_text.h"
#include "ui/common/message_box.h"
#include "ui/main/command_line_edit.h"
#include "ui/main/history_model.h"
#include "ui/main/main_window.h"

namespace numora {
namespace {

void ShowSyntaxError(QWidget* parent) {
    ShowMessage(parent, MessageKind::Information, FromCp1252(kSyntaxErrorMessage));
}

}  // namespace

void CalculatorWindow::Evaluate() {
    commandLine_->setFocus();
    const char separator = LocaleDecimalSeparator();
    const EngineSettings settings{settings_.decimals, degreeMode_, answerValue_, separator};
    const Evaluation evaluation = EvaluateCommand(ToCp1252(commandLine_->text()), settings);

    using Outcome = Evaluation::Outcome;
    switch (evaluation.outcome) {
        case Outcome::Unbalanced:
            ShowSyntaxError(this);
            return;
        case Outcome::ArithmeticFailed:
            ShowStandardError(this, FromCp1252(evaluation.message));
            return;
        case Outcome::ConversionFailed:
            ShowSyntaxError(this);
            break;
        case Outcome::Value:
            answerValue_ = evaluation.value;
            historyModel_->AppendPair(evaluation.expression,
                                      "   " + FormatNumber(evaluation.value, separator));
            SaveHistory();
            commandLine_->end(false);
            commandLine_->selectAll();
            commandLine_->setFocus();
            break;
        case Outcome::Empty:
            break;
    }
    ScrollHistoryToEnd();
    ShowAnswer();
    commandLine_->setFocus();
}

}  // namespace numora
