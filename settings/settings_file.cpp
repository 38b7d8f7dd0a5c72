/*
 * Maps the calculator's options to sections and keys of the settings file, in both directions.
 * Reading loads the text once and looks each option up in it, with a default for each. Writing
 * collects the texts as entries and hands them to WriteIniFile in one call. The first start goes
 * the same way, with the defaults turned into texts.
 */
#include "settings/settings_file.h"

#include <filesystem>
#include <vector>

#include "settings/ini_file.h"
#include "settings/utf8_path.h"

namespace numora {
namespace {

// The place of one option in the file; reading and writing share these constants, so both use the
// same names.
struct SettingKey {
    std::string_view section;
    std::string_view key;
};

constexpr SettingKey kAngle{"Options", "Angle"};
constexpr SettingKey kDecimals{"Options", "Decimals"};
constexpr SettingKey kExpressionFontSize{"Font", "Size"};
constexpr SettingKey kExpressionFontColor{"Font", "Color"};
constexpr SettingKey kHistoryFontSize{"History Font", "Size"};
constexpr SettingKey kResultFontSize{"Result Font", "Size"};
// Added at the end of its section, behind the first start's keys, which stay where they stand.
constexpr SettingKey kStartWithAnswer{"Options", "StartWithAns"};

}  // namespace

CalculatorSettings ReadCalculatorSettings(const std::string& path, std::string_view angleDefault) {
    // All options come from this one copy, so a change to the file during the lookups cannot mix
    // old and new values.
    const std::string text = ReadIniFile(path);
    const CalculatorSettings defaults;
    const auto string = [&](SettingKey at, std::string_view defaultValue) {
        // The cut applies to the default as well, and a text within the limit passes unchanged.
        return ReadIniString(text, at.section, at.key, defaultValue).substr(0, kLongestSettingText);
    };
    const auto integer = [&](SettingKey at, int defaultValue) {
        return ReadIniInteger(text, at.section, at.key, defaultValue);
    };
    CalculatorSettings settings;
    settings.angleUnit = string(kAngle, angleDefault);
    settings.decimals = integer(kDecimals, defaults.decimals);
    settings.expressionFontSize = integer(kExpressionFontSize, defaults.expressionFontSize);
    settings.expressionFontColor = string(kExpressionFontColor, defaults.expressionFontColor);
    settings.historyFontSize = integer(kHistoryFontSize, defaults.historyFontSize);
    settings.resultFontSize = integer(kResultFontSize, defaults.resultFontSize);
    // The default goes in as 1 or 0, and any integer other than 0 in the file counts as on.
    settings.startWithAnswer = integer(kStartWithAnswer, defaults.startWithAnswer ? 1 : 0) != 0;
    return settings;
}

void WriteSettingsTexts(const std::string& path, const SettingsTexts& texts) {
    // The entry only refers to the characters of value, so texts must stay alive and unchanged
    // until WriteIniFile returns.
    const auto entry = [](SettingKey at, const std::string& value) {
        return IniEntry{at.section, at.key, value};
    };
    // In a new file the sections and keys come out in this order, because each missing one is
    // added at the end of the text or of its section.
    std::vector<IniEntry> entries = {entry(kAngle, texts.angleUnit),
                                     entry(kDecimals, texts.decimals),
                                     entry(kExpressionFontSize, texts.expressionFontSize),
                                     entry(kExpressionFontColor, texts.expressionFontColor),
                                     entry(kHistoryFontSize, texts.historyFontSize),
                                     entry(kResultFontSize, texts.resultFontSize)};
    if (texts.startWithAnswer)
        entries.push_back(entry(kStartWithAnswer, *texts.startWithAnswer));
    WriteIniFile(path, entries);
}

void WriteDefaultSettingsIfMissing(const std::string& path) {
    std::error_code error;
    // With the error argument a failed check does not throw but counts as missing; WriteIniFile
    // still refuses to replace a file it cannot read.
    if (std::filesystem::exists(PathFromUtf8(path), error))
        return;
    const CalculatorSettings defaults;
    // The temporary SettingsTexts lives until the call returns, which is long enough for the
    // entries that refer to it.
    WriteSettingsTexts(
        path, {defaults.angleUnit, std::to_string(defaults.decimals),
               std::to_string(defaults.expressionFontSize), defaults.expressionFontColor,
               std::to_string(defaults.historyFontSize), std::to_string(defaults.resultFontSize)});
}

}  // namespace numora
