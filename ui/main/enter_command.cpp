// The Enter command: the session evaluates the command line, and the window shows the outcome.
#include <QListView>

#include "engine/evaluate.h"
#include "session/calculator_session.h"
#include "session/command_line_model.h"
#include "translations/message_text.h"
#include "ui/common/code_page_text.h"
#include "ui/common/message_box.h"
#include "ui/common/screen_reader_announcement.h"
#include "ui/main/command_line_edit.h"
#include "ui/main/main_window.h"

namespace numora {

void CalculatorWindow::Evaluate() {
    commandLine_->setFocus();
    const Evaluation evaluation = session_.Evaluate(ToCp1252(line_->Text()));

    using Outcome = Evaluation::Outcome;
    switch (evaluation.outcome) {
        case Outcome::Unbalanced:
            ShowMessage(this, MessageKind::Information, TranslatedText(evaluation.message));
            return;
        case Outcome::ArithmeticFailed:
            // The message has its full stop, in the user's language too.
            ShowMessage(this, MessageKind::Error, TranslatedText(evaluation.message));
            return;
        case Outcome::ConversionFailed:
            ShowMessage(this, MessageKind::Information, TranslatedText(evaluation.message));
            break;
        case Outcome::Value:
            line_->SelectAll();
            // Up starts again from the newest line, the result just added.
            history_->selectionModel()->clear();
            AnnounceToScreenReaders(*commandLine_, session_.AnswerText());
            break;
        case Outcome::Empty:
            break;
    }
    ScrollHistoryToEnd();
}

}  // namespace numora
