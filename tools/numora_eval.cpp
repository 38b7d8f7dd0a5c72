// numora-eval: the calculator's evaluation from the command line, for scripts and for checking
// the engine from outside.
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "settings/home_folder.h"
#include "tools/command_line.h"
#include "tools/eval_history.h"
#include "tools/eval_session.h"
#include "tools/line_editor.h"

namespace {

// Writes the line for one expression; returns whether it failed.
bool EvaluateAndPrint(numora::EvalSession& session, const std::string& expression) {
    const numora::EvalLine line = session.Evaluate(expression);
    if (!line.diagnostic.empty()) {
        std::cout.flush();  // the answers before it come first where both outputs meet
        std::cerr << line.diagnostic << '\n';
    }
    std::cout << line.output << '\n';
    return line.failed;
}

// Reads the next line of standard input. The answers written so far are flushed first when no
// more input is waiting, so a script that reads each answer before it writes the next expression
// gets it at once, and a long input is answered in large writes.
bool ReadExpression(std::string& expression) {
    if (std::cin.rdbuf()->in_avail() <= 0)
        std::cout.flush();
    return static_cast<bool>(std::getline(std::cin, expression));
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    numora::EvalOptions options;
    try {
        options = numora::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                           numora::LocaleDecimalSeparator());
    } catch (const numora::UsageError& error) {
        std::cerr << "numora-eval: " << error.what() << "\nTry 'numora-eval --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << numora::HelpText();
        return 0;
    }

    numora::EvalSession session(options.settings);
    bool failed = false;
    const auto evaluate = [&](const std::string& expression) {
        failed |= EvaluateAndPrint(session, expression);
    };
    if (!options.expressions.empty()) {
        for (const std::string& expression : options.expressions)
            evaluate(expression);
    } else if (!numora::EditLines(
                   numora::EvalHistoryPath(std::getenv("XDG_STATE_HOME"), numora::HomeFolder()),
                   evaluate)) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
        for (std::string line; ReadExpression(line);)
            evaluate(line);
    }
    return failed ? 1 : 0;
}
