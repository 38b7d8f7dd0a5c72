// Read straight from the file descriptor rather than through <iostream>, whose streams and
// locale facets would be set up at every start, a good part of a short run's time.
#include "tools/standard_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "tools/input_text.h"

namespace numora {

StandardInput::StandardInput() = default;

bool StandardInput::ReadLine(std::string& line) {
    size_t end = read_.find('\n', start_);
    while (end == std::string::npos) {
        read_.erase(0, start_);
        start_ = 0;
        const size_t searched = read_.size();
        if (!ReadMore()) {
            if (read_.empty())
                return false;
            end = read_.size();  // the last line, without a line end
            break;
        }
        end = read_.find('\n', searched);
    }
    line.assign(read_, start_, end - start_);
    start_ = std::min(end + 1, read_.size());
    if (atStart_) {
        line.erase(0, line.size() - WithoutByteOrderMark(line).size());
        atStart_ = false;
    }
    return true;
}

// A line already read whole is waiting; the start of one is not, as its end may only come once
// the answers before it have been read.
bool StandardInput::LineWaiting() {
    if (read_.find('\n', start_) != std::string::npos)
        return true;
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    return ::poll(&input, 1, 0) > 0;
}

// A failed read ends the input, as its end does.
bool StandardInput::ReadMore() {
    char chunk[65536];
    ssize_t size;
    do {
        size = ::read(STDIN_FILENO, chunk, sizeof chunk);
    } while (size < 0 && errno == EINTR);
    if (size <= 0)
        return false;
    read_.append(chunk, static_cast<size_t>(size));
    return true;
}

}  // namespace numora
