// Builds without a line-editing library: a terminal is read as a pipe is.
#include "tools/line_editor.h"

namespace numora {

bool EditLines(const std::string&, const std::function<bool(const std::string&)>&) {
    return false;
}

}  // namespace numora
