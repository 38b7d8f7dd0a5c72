// A long history for the measurements: pairs of a product and its result, as the calculator
// would have written them.
#pragma once

#include <cstddef>
#include <string>

#include "settings/history_lines.h"

namespace numora {

inline HistoryLines LongHistory(size_t count) {
    HistoryLines lines;
    for (long pair = 0; lines.size() < count; ++pair) {
        lines.push_back(std::to_string(pair) + "*3+1");
        if (lines.size() < count)
            lines.push_back("   " + std::to_string(pair * 3 + 1));
    }
    return lines;
}

}  // namespace numora
