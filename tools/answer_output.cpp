/*
 * Writes text to a C stream and remembers the first failure. Write, WriteLine and Flush all go
 * through Attempt, which stores the error in error_ and from then on skips the call it is given,
 * so a caller may go on writing and ask once at the end. Flush has to come last, since a buffered
 * fwrite can succeed before the disk or pipe refuses the bytes.
 */
#include "tools/answer_output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "tools/eval_text.h"

#ifdef _WIN32
#include <winerror.h>

#include "tools/windows_text.h"
#endif

namespace numora {
namespace {

// A call that fails without setting a code would otherwise be blamed on whatever earlier work left
// here.
void ForgetEarlierErrors() {
    errno = 0;
#ifdef _WIN32
    _doserrno = 0;
#endif
}

// The error of the write that just failed. Windows' C library reports a pipe whose reader has gone
// as an invalid argument; the system's own code says what happened.
int FailedWriteError() {
#ifdef _WIN32
    switch (_doserrno) {
        case ERROR_NO_DATA:
        case ERROR_BROKEN_PIPE:
        case ERROR_PIPE_NOT_CONNECTED:
            return EPIPE;
    }
#endif
    // EIO stands in when no code was set: error_ must not be 0 after a failure, or failed() would
    // deny it.
    return errno != 0 ? errno : EIO;
}

}  // namespace

AnswerOutput::AnswerOutput(std::FILE* file) : file_(file) {
#ifdef _WIN32
    console_ = ConsoleOf(file);
#endif
}

void AnswerOutput::Write(std::string_view text) {
#ifdef _WIN32
    if (console_ != nullptr) {
        Attempt([&] { return WriteConsoleUtf8(console_, text); });
        return;
    }
#endif
    Attempt([&] { return std::fwrite(text.data(), 1, text.size(), file_) == text.size(); });
}

void AnswerOutput::WriteLine(std::string_view line) {
    Write(line);
    Write("\n");
}

bool AnswerOutput::Flush() {
    Attempt([&] { return std::fflush(file_) == 0; });
    return !failed();
}

template <typename Call>
void AnswerOutput::Attempt(Call write) {
    if (failed())
        return;
    ForgetEarlierErrors();
    if (!write())
        error_ = FailedWriteError();
}

std::string WriteFailureMessage(int error) {
    if (error == EPIPE)
        return "";
    return "numora-eval: " +
           EvalText(QT_TRANSLATE_NOOP("numora-eval", "the answers could not be written: %1"),
                    {std::strerror(error)});
}

void WriteErrorLine(std::string_view line) {
    AnswerOutput errors(stderr);
    errors.WriteLine(line);
    errors.Flush();
}

}  // namespace numora
