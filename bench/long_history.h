// A long history for the measurements: pairs of a product and its result, as the calculator
// would have written them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace numora {

inline std::vector<std::string> LongHistory(size_t count) {
    std::vector<std::string> lines;
    lines.reserve(count);
    for (long pair = 0; lines.size() < count; ++pair) {
        lines.push_back(std::to_string(pair) + "*3+1");
        if (lines.size() < count)
            lines.push_back("   " + std::to_string(pair * 3 + 1));
    }
    return lines;
}

}  // namespace numora
