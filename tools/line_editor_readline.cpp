// GNU readline: a prompt with Emacs-style editing, the history and completion, as in bash.
#include "tools/line_editor.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <readline/history.h>
#include <readline/readline.h>

#include "settings/errors.h"
#include "tools/completion.h"
#include "tools/eval_history_file.h"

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

// The lines typed: in readline's list for Up and Down, and appended to the history file at once
// for later sessions. A file that fails is reported once and left alone for the rest of the
// session.
class TypedLines {
public:
    explicit TypedLines(const std::string& historyPath) {
        if (historyPath.empty())
            return;
        file_.emplace(historyPath);
        try {
            for (const std::string& line : file_->Trim())
                Remember(line);
        } catch (const FileError& error) {
            Drop(error);
        }
    }

    // Keeps a line unless it is empty or the same as the one before.
    void Add(const std::string& line) {
        if (line.empty() || line == last_)
            return;
        Remember(line);
        if (!file_)
            return;
        try {
            file_->Append(line);
        } catch (const FileError& error) {
            Drop(error);
        }
    }

private:
    void Remember(const std::string& line) {
        ::add_history(line.c_str());
        last_ = line;
    }

    void Drop(const FileError& error) {
        std::fprintf(stderr, "numora-eval: the lines are not kept: %s\n", error.what());
        file_.reset();
    }

    std::optional<EvalHistoryFile> file_;
    std::string last_;
};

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

    TypedLines lines(historyPath);
    // Each line is kept before it is evaluated, so that even one that brought the program down is
    // kept.
    while (char* typed = ::readline("> ")) {
        const std::string line = typed;
        std::free(typed);
        lines.Add(line);
        evaluate(line);
        std::fflush(stdout);
    }
    std::fputc('\n', ::rl_outstream);  // the shell's prompt on a line of its own after Ctrl+D
    return true;
}

}  // namespace numora
