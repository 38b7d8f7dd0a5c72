// GNU readline: a prompt with Emacs-style editing, the history and completion, as in bash.
#include "tools/line_editor.h"

#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "settings/errors.h"
#include "tools/answer_output.h"
#include "tools/completion.h"
#include "tools/eval_history_file.h"
#include "tools/eval_text.h"
#include "tools/readline_library.h"

namespace numora {
namespace {

const ReadlineLibrary* readline = nullptr;  // loaded when a session starts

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
    *readline->attemptedCompletionOver = 1;       // no file names
    *readline->completionAppendCharacter = '\0';  // "sqrt(" takes its argument next
    return readline->completionMatches(prefix, NextCompletion);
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
        readline->addHistory(line.c_str());
        last_ = line;
    }

    void Drop(const FileError& error) {
        WriteErrorLine("numora-eval: " +
                       EvalText(QT_TRANSLATE_NOOP("numora-eval", "the lines are not kept: %1"),
                                {error.what()}));
        file_.reset();
    }

    std::optional<EvalHistoryFile> file_;
    std::string last_;
};

// What readline's line handler, which takes no argument of its own, works on.
struct Session {
    TypedLines& lines;
    const std::function<bool(const std::string&)>& evaluate;
    bool ended = false;
};
Session* session = nullptr;

constexpr char kPrompt[] = "> ";

// Readline's line handler: a line ended by Enter, or null for the end of input (Ctrl+D). The line
// is kept before it is evaluated, so that even one that brought the program down is kept. The
// session ends too when the line's answer could not be written.
void OnLine(char* typed) {
    bool goOn = typed != nullptr;
    if (goOn) {
        const std::string line = typed;
        std::free(typed);
        session->lines.Add(line);
        goOn = session->evaluate(line);
    }
    if (!goOn) {
        session->ended = true;
        readline->callbackHandlerRemove();
    }
}

// Ctrl+C: readline resets the line's state and the terminal, then passes the signal on here. The
// signal may come between the loop's look at the flag and its wait for a key, so it also writes to
// a pipe that the wait watches, which then ends at once.
volatile std::sig_atomic_t interrupted = 0;
int interruptPipe[2] = {-1, -1};
void NoteInterrupt(int) {
    interrupted = 1;
    const char note = 0;
    [[maybe_unused]] const ssize_t written = ::write(interruptPipe[1], &note, 1);
}

void EmptyInterruptPipe() {
    char notes[64];
    while (::read(interruptPipe[0], notes, sizeof notes) > 0) {
    }
}

// After Ctrl+C: drops the line being typed and shows a new prompt on the next line.
void DiscardLine() {
    interrupted = 0;
    readline->callbackHandlerRemove();
    std::fputc('\n', *readline->outstream);
    readline->callbackHandlerInstall(kPrompt, OnLine);
}

// Hands readline each key as it comes until the end of input. Readline's callback interface,
// rather than readline() itself, lets the wait for a key end at Ctrl+C so that the line can be
// dropped; readline handles a signal that arrives meanwhile between keys.
void ReadKeys() {
    // Without a pipe (no descriptor left) the wait only ends at a key.
    if (::pipe2(interruptPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        interruptPipe[0] = interruptPipe[1] = -1;
    struct sigaction interrupt {};
    struct sigaction previous {};
    interrupt.sa_handler = NoteInterrupt;  // no SA_RESTART: the wait for a key ends
    ::sigaction(SIGINT, &interrupt, &previous);
    // Readline's handlers stay in place while it waits for keys here, not only within its calls,
    // so that it also resets the terminal for a signal that ends the program.
    *readline->persistentSignalHandlers = 1;
    readline->callbackHandlerInstall(kPrompt, OnLine);
    const int input = ::fileno(*readline->instream);
    while (!session->ended) {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(input, &ready);
        if (interruptPipe[0] >= 0)
            FD_SET(interruptPipe[0], &ready);
        const int woken =
            ::select(std::max(input, interruptPipe[0]) + 1, &ready, nullptr, nullptr, nullptr);
        if (woken > 0) {
            if (interruptPipe[0] >= 0 && FD_ISSET(interruptPipe[0], &ready))
                EmptyInterruptPipe();
            else
                readline->callbackReadChar();
        } else if (errno == EINTR) {
            readline->checkSignals();
        } else {
            break;
        }
        if (interrupted)
            DiscardLine();
    }
    readline->callbackHandlerRemove();
    ::sigaction(SIGINT, &previous, nullptr);
    if (interruptPipe[0] >= 0) {
        ::close(interruptPipe[0]);
        ::close(interruptPipe[1]);
    }
}

}  // namespace

bool EditLines(const std::string& historyPath,
               const std::function<bool(const std::string&)>& evaluate) {
    if (!::isatty(STDIN_FILENO))
        return false;
    // Without the library the terminal is read as a pipe is.
    readline = LoadReadline();
    if (readline == nullptr)
        return false;
    *readline->readlineName = "numora-eval";
    // The prompt and the echo stay on the terminal when the answers go to a file.
    *readline->outstream = ::isatty(STDOUT_FILENO) ? stdout : stderr;
    *readline->attemptedCompletionFunction = Complete;
    *readline->completerWordBreakCharacters = kNameBreaks;

    TypedLines lines(historyPath);
    Session reading{lines, evaluate};
    session = &reading;
    ReadKeys();
    session = nullptr;
    std::fputc('\n', *readline->outstream);  // the shell's prompt on a line of its own after Ctrl+D
    return true;
}

}  // namespace numora
