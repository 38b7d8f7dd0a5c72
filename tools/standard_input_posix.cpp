#include "tools/standard_input.h"

#include <iostream>

#include "tools/input_text.h"

namespace numora {

StandardInput::StandardInput() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
}

bool StandardInput::ReadLine(std::string& line) {
    if (!std::getline(std::cin, line))
        return false;
    if (atStart_) {
        line.erase(0, line.size() - WithoutByteOrderMark(line).size());
        atStart_ = false;
    }
    return true;
}

bool StandardInput::LineWaiting() {
    return std::cin.rdbuf()->in_avail() > 0;
}

}  // namespace numora
