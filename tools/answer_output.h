// numora-eval's standard output, which notices a write that failed: a full disk, an I/O error, a
// pipe whose reader has gone. Text is UTF-8; a Windows console, which would show those bytes in
// its own code page, is handed it as Unicode.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace numora {

class AnswerOutput {
public:
    explicit AnswerOutput(std::FILE* file);

    // Writes `text` as it is, or `line` followed by a line end; nothing once a write has failed.
    void Write(std::string_view text);
    void WriteLine(std::string_view line);

    // Hands what is buffered to the system; false once a write has failed.
    bool Flush();

    bool failed() const { return error_ != 0; }
    // The error number of the first write that failed; 0 while none has.
    int error() const { return error_; }

private:
    // Calls `write` unless an earlier write failed, and keeps the error of a failure.
    template <typename Call>
    void Attempt(Call write);

    std::FILE* file_;
#ifdef _WIN32
    void* console_ = nullptr;  // the console window `file_` writes to
#endif
    int error_ = 0;
};

// Writes `line` and a line end to standard error, as AnswerOutput writes, ignoring a failure.
void WriteErrorLine(std::string_view line);

// What numora-eval says on standard error when its output failed with `error`: empty for a closed
// pipe, whose reader has all it wanted, as with other programs.
std::string WriteFailureMessage(int error);

}  // namespace numora
