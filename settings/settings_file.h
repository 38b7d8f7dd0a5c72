// The options in the settings file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/calculator_settings.h"

namespace numora {

// What a missing "Angle" key reads as: at start-up, and when the file is read again after the
// options dialog.
inline constexpr std::string_view kAngleDefaultAtStartUp = "Degree";
inline constexpr std::string_view kAngleDefaultAfterOptions = "Deg";

// The longest text option: a longer one is cut to its first characters, as the Windows profile
// functions read a value into a buffer of 2048 characters. The window shows these texts in a
// status panel or a message, where megabytes of them would take many seconds to lay out.
inline constexpr size_t kLongestSettingText = 2047;

// Reads the options; whatever is missing or unreadable reads as the default of
// CalculatorSettings (angleDefault for the angle). Never fails.
CalculatorSettings ReadCalculatorSettings(const std::string& path, std::string_view angleDefault);

// The options as the file holds them; the options dialog writes an empty text for a list without
// a selection.
struct SettingsTexts {
    std::string angleUnit;
    std::string decimals;
    std::string expressionFontSize;
    std::string expressionFontColor;
    std::string historyFontSize;
    std::string resultFontSize;
    // "1" or "0"; without it no key is written, as on the first start, and the file reads as off.
    std::optional<std::string> startWithAnswer = std::nullopt;
};

// Writes the texts into the file in one step. Raises FileError "Unable to write to <path>".
void WriteSettingsTexts(const std::string& path, const SettingsTexts& texts);

// Creates a missing file with the defaults of the six options the first start writes, without
// startWithAnswer, which reads as off; an existing file is left alone. Raises FileError.
void WriteDefaultSettingsIfMissing(const std::string& path);

}  // namespace numora
