// numora-eval: the calculator's evaluation from the command line, for scripts and for checking
// the engine from outside.
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/home_folder.h"
#include "tools/answer_output.h"
#include "tools/command_line.h"
#include "tools/eval_history.h"
#include "tools/eval_session.h"
#include "tools/eval_text.h"
#include "tools/line_editor.h"
#include "tools/standard_input.h"
#include "translations/compiled_translations.h"

namespace {

// Writes the line for one expression; returns whether it failed.
bool EvaluateAndPrint(numora::EvalSession& session, numora::AnswerOutput& output,
                      const std::string& expression) {
    const numora::EvalLine line = session.Evaluate(expression);
    if (!line.diagnostic.empty()) {
        output.Flush();  // the answers before it come first where both outputs meet
        numora::WriteErrorLine(line.diagnostic);
    }
    output.WriteLine(line.output);
    return line.failed;
}

// Reads each line of standard input and hands it to `evaluate`, until the end of input or until
// an answer cannot be written. The answers written so far are flushed first when no more input is
// waiting, so a script that reads each answer before it writes the next expression gets it at
// once, and a long input is answered in large writes.
template <typename Evaluate>
void EvaluateStandardInput(numora::AnswerOutput& output, Evaluate evaluate) {
    numora::StandardInput input;
    std::string line;
    while (!output.failed()) {
        if (!input.LineWaiting() && !output.Flush())
            break;
        if (!input.ReadLine(line))
            break;
        evaluate(line);
    }
}

// The exit status `status`, or the one of a failed write when the answers could not all be
// written, which standard error explains.
int Finish(numora::AnswerOutput& output, numora::ExitStatus status) {
    if (output.Flush())
        return status;
    const std::string message = numora::WriteFailureMessage(output.error());
    if (!message.empty())
        numora::WriteErrorLine(message);
    return numora::kWriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef LC_MESSAGES
    // Only what numora-eval uses of the user's locale: its characters, its numbers and the
    // language of the system's messages. Each category more is files to read at every start.
    for (const int category : {LC_CTYPE, LC_NUMERIC, LC_MESSAGES})
        std::setlocale(category, "");
#else
    std::setlocale(LC_ALL, "");  // Windows' C library has no category for messages
#endif
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    numora::UseUserLanguage();
    numora::EvalOptions options;
    try {
        options = numora::ParseCommandLine(arguments, numora::LocaleDecimalSeparator());
    } catch (const numora::UsageError& error) {
        numora::WriteErrorLine(std::string("numora-eval: ") + error.what());
        numora::WriteErrorLine(
            numora::EvalText(QT_TRANSLATE_NOOP("numora-eval", "Try 'numora-eval --help'.")));
        return numora::kUnusableCommandLine;
    }
    numora::AnswerOutput output(stdout);
    if (options.help) {
        output.Write(numora::HelpText());
        return Finish(output, numora::kAllSucceeded);
    }

    numora::EvalSession session(options.settings);
    bool failed = false;
    const auto evaluate = [&](const std::string& expression) {
        failed |= EvaluateAndPrint(session, output, expression);
    };
    // At a terminal each answer shows as soon as it is known.
    const auto evaluateTyped = [&](const std::string& expression) {
        evaluate(expression);
        return output.Flush();
    };
    if (!options.expressions.empty()) {
        for (const std::string& expression : options.expressions) {
            if (output.failed())
                break;
            evaluate(expression);
        }
    } else if (!numora::EditLines(
                   numora::EvalHistoryPath(std::getenv("XDG_STATE_HOME"), numora::HomeFolder()),
                   evaluateTyped)) {
        EvaluateStandardInput(output, evaluate);
    }
    return Finish(output, failed ? numora::kSomeFailed : numora::kAllSucceeded);
}
