// numora-eval's standard input, one line after another in UTF-8, without the byte-order mark
// that may open it. Windows reads a console as Unicode, and piped input that is not UTF-8 in the
// console's code page.
#pragma once

#include <string>

namespace numora {

class StandardInput {
public:
    StandardInput();

    // The next line without its line end; false at the end of input.
    bool ReadLine(std::string& line);

    // Whether the next line has already arrived, so that the answers so far may wait for it.
    bool LineWaiting();

private:
    bool atStart_ = true;
#ifdef _WIN32
    void* console_ = nullptr;  // the console's input handle, when standard input is a console
    std::wstring typed_;       // what the console gave beyond the lines read
    bool ReadConsoleLine(std::string& line);
#else
    std::string read_;  // what was read from the file descriptor, from start_ not yet returned
    size_t start_ = 0;
    bool ReadMore();
#endif
};

}  // namespace numora
