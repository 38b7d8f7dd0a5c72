// GNU readline: a prompt with Emacs-style editing, the history and completion, as in bash.
#include "tools/line_editor.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <readline/history.h>
#include <readline/readline.h>

#include "settings/errors.h"
#include "tools/completion.h"
#include "tools/eval_history.h"

namespace numora {
namespace {

// What readline asks for one completion after another, starting with state 0.
char* NextCompletion(const char* prefix, int state) {
    static std::vector<std::string> completions;
    static size_t next = 0;
    if (state == 0) {
        completions = CompletionsOf(prefix);
        next = 0;
    }
    return next < completions.size() ? ::strdup(completions[next++].c_str()) : nullptr;
}

char** Complete(const char* prefix, int, int) {
    ::rl_attempted_completion_over = 1;       // no file names
    ::rl_completion_append_character = '\0';  // "sqrt(" takes its argument next
    return ::rl_completion_matches(prefix, NextCompletion);
}

// Operators, digits and parentheses end a name, so that "2*sq" and "3(sq" complete "sq".
char kNameBreaks[] = " \t\n+-*/^!()0123456789.,";

}  // namespace

bool EditLines(const std::string& historyPath,
               const std::function<void(const std::string&)>& evaluate) {
    if (!::isatty(STDIN_FILENO))
        return false;
    ::rl_readline_name = "numora-eval";
    // The prompt and the echo stay on the terminal when the answers go to a file.
    ::rl_outstream = ::isatty(STDOUT_FILENO) ? stdout : stderr;
    ::rl_attempted_completion_function = Complete;
    ::rl_completer_word_break_characters = kNameBreaks;
    std::vector<std::string> history =
        historyPath.empty() ? std::vector<std::string>() : ReadEvalHistory(historyPath);
    for (const std::string& line : history)
        ::add_history(line.c_str());

    while (char* typed = ::readline("> ")) {
        const std::string line = typed;
        std::free(typed);
        if (!line.empty() && (history.empty() || history.back() != line)) {
            ::add_history(line.c_str());
            history.push_back(line);
        }
        evaluate(line);
        std::fflush(stdout);
    }
    std::fputc('\n', ::rl_outstream);  // the shell's prompt on a line of its own after Ctrl+D

    if (historyPath.empty())
        return true;
    try {
        WriteEvalHistory(historyPath, history);
    } catch (const FileError& error) {
        std::fprintf(stderr, "numora-eval: the lines are not kept: %s\n", error.what());
    }
    return true;
}

}  // namespace numora
