// The six persisted options of the calculator and the two rules derived from them.
#pragma once

#include <string>

namespace numora {

struct CalculatorSettings {
    std::string angleUnit = "Degree";
    int decimals = 10;
    int expressionFontSize = 9;
    std::string expressionFontColor = "clBlack";
    int historyFontSize = 8;
    int resultFontSize = 9;
};

// The angle rule: "Degree" and the empty text mean degrees, "Radian" radians; any other text
// leaves the mode as it was.
inline bool DegreeModeFor(const std::string& angleUnit, bool current) {
    if (angleUnit == "Degree" || angleUnit.empty())
        return true;
    if (angleUnit == "Radian")
        return false;
    return current;
}

// The item-height rule of the history list, in pixels.
inline int ItemHeightFor(int resultFontSize) {
    return resultFontSize == 11 ? 16 : 14;
}

}  // namespace numora
