// The persisted options of the calculator and the two rules derived from them.
#pragma once

#include <algorithm>
#include <string>

namespace numora {

struct CalculatorSettings {
    std::string angleUnit = "Degree";
    int decimals = 10;
    int expressionFontSize = 9;
    std::string expressionFontColor = "clBlack";
    int historyFontSize = 8;
    int resultFontSize = 9;
    // An operator that begins the command line goes in behind "ans".
    bool startWithAnswer = false;
};

// The whole numbers first to last that the options dialog offers for a number option. A file may
// hold any other number; the dialog then shows none chosen.
struct OptionRange {
    int first;
    int last;
};

inline constexpr OptionRange kDecimalsRange{6, 18};
inline constexpr OptionRange kExpressionFontSizeRange{8, 14};
inline constexpr OptionRange kHistoryFontSizeRange{8, 10};
inline constexpr OptionRange kResultFontSizeRange{9, 11};

// The font sizes as the windows take them: within the ranges the options dialog offers, so that a
// hand-edited size (Size=2000) cannot ask for a font too large to lay out. The file keeps its own.
inline CalculatorSettings WithFontSizesInRange(CalculatorSettings settings) {
    const auto within = [](int size, OptionRange range) {
        return std::clamp(size, range.first, range.last);
    };
    settings.expressionFontSize = within(settings.expressionFontSize, kExpressionFontSizeRange);
    settings.historyFontSize = within(settings.historyFontSize, kHistoryFontSizeRange);
    settings.resultFontSize = within(settings.resultFontSize, kResultFontSizeRange);
    return settings;
}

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
