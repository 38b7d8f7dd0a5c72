/*
 * Turns the settings text into two independent optional places and back. Reading looks up one key
 * at a time, checks its range, and builds a place only when all its keys pass. Writing gathers the
 * keys of the places present and hands them over in a single call. Both directions share the key
 * names below, so a renamed key would orphan the values in existing files.
 */
#include "settings/window_places.h"

#include <utility>
#include <vector>

#include "settings/ini_file.h"
#include "settings/integer_text.h"

namespace numora {
namespace {

constexpr std::string_view kSection = "Window";
constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kWidth = "Width";
constexpr std::string_view kHeight = "Height";
constexpr std::string_view kMaximized = "Maximized";
constexpr std::string_view kCatalogLeft = "CatalogLeft";
constexpr std::string_view kCatalogTop = "CatalogTop";

// The key's integer when it lies from lowest to highest.
std::optional<int> IntegerIn(std::string_view text, std::string_view key, int lowest, int highest) {
    const std::optional<std::string> value = FindIniValue(text, kSection, key);
    // A missing key and a text that is no integer both end as nullopt here, so the range test
    // below has one case to refuse.
    const std::optional<int32_t> integer = value ? ReadIntegerText(*value) : std::nullopt;
    if (!integer || *integer < lowest || *integer > highest)
        return std::nullopt;
    return *integer;
}

std::optional<int> CoordinateIn(std::string_view text, std::string_view key) {
    // Negative values are valid, as for a window left of or above the origin: -8 passes, -32768
    // does not.
    return IntegerIn(text, key, -kFarthestPixel, kFarthestPixel);
}

std::optional<int> SizeIn(std::string_view text, std::string_view key) {
    return IntegerIn(text, key, 1, kFarthestPixel);
}

std::optional<CalculatorPlace> CalculatorPlaceIn(std::string_view text) {
    const std::optional<int> x = CoordinateIn(text, kLeft);
    const std::optional<int> y = CoordinateIn(text, kTop);
    const std::optional<int> width = SizeIn(text, kWidth);
    const std::optional<int> height = SizeIn(text, kHeight);
    const std::optional<int> maximized = IntegerIn(text, kMaximized, 0, 1);
    // One bad key drops the whole place: with Maximized=2 even four good numbers are discarded.
    if (!x || !y || !width || !height || !maximized)
        return std::nullopt;
    return CalculatorPlace{*x, *y, *width, *height, *maximized == 1};
}

std::optional<CatalogPlace> CatalogPlaceIn(std::string_view text) {
    const std::optional<int> x = CoordinateIn(text, kCatalogLeft);
    const std::optional<int> y = CoordinateIn(text, kCatalogTop);
    if (!x || !y)
        return std::nullopt;
    return CatalogPlace{*x, *y};
}

}  // namespace

WindowPlaces WindowPlacesIn(std::string_view text) {
    return {CalculatorPlaceIn(text), CatalogPlaceIn(text)};
}

WindowPlaces ReadWindowPlaces(const std::string& path) {
    return WindowPlacesIn(ReadIniFile(path));
}

void WriteWindowPlaces(const std::string& path, const WindowPlaces& places) {
    // Owns the number texts until WriteIniFile returns, so the entries stay valid whether they
    // copy or refer to them.
    std::vector<std::pair<std::string_view, std::string>> values;
    if (const std::optional<CalculatorPlace>& at = places.calculator) {
        values.insert(values.end(), {{kLeft, std::to_string(at->x)},
                                     {kTop, std::to_string(at->y)},
                                     {kWidth, std::to_string(at->width)},
                                     {kHeight, std::to_string(at->height)},
                                     {kMaximized, at->maximized ? "1" : "0"}});
    }
    // An absent place adds no entries, so its keys are not among those handed to WriteIniFile.
    if (const std::optional<CatalogPlace>& at = places.catalog) {
        values.insert(values.end(), {{kCatalogLeft, std::to_string(at->x)},
                                     {kCatalogTop, std::to_string(at->y)}});
    }
    std::vector<IniEntry> entries;
    for (const auto& [key, value] : values)
        entries.push_back({kSection, key, value});
    WriteIniFile(path, entries);
}

}  // namespace numora
