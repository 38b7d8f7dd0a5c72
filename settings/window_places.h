// Where the calculator window and its catalog window stood when the calculator last ended, as the
// settings file keeps them in a section of their own. Places are client areas (inside the window's
// frame) in the desktop's pixels, as the windowing system gives them: whatever frame a system or
// a window manager draws, a window set to the same client area stands where it stood.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numora {

// The calculator window's client area as it stands when not maximized, and whether it was.
struct CalculatorPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    bool operator==(const CalculatorPlace&) const = default;
};

// The top-left corner of a catalog window's client area; its size is its own.
struct CatalogPlace {
    int x = 0;
    int y = 0;

    bool operator==(const CatalogPlace&) const = default;
};

struct WindowPlaces {
    std::optional<CalculatorPlace> calculator;
    std::optional<CatalogPlace> catalog;

    bool operator==(const WindowPlaces&) const = default;
};

// No desktop reaches further than this from its origin, nor is a window wider or taller.
inline constexpr int kFarthestPixel = 32767;

// The places in a settings file's text. Each place is read whole: one of its keys missing, not an
// integer, a size below 1 or a coordinate or size past kFarthestPixel, or a maximized flag other
// than 0 or 1, and that place is left out, as at a first start.
WindowPlaces WindowPlacesIn(std::string_view text);

// The places in the settings file; none where it is missing or unreadable. Never fails.
WindowPlaces ReadWindowPlaces(const std::string& path);

// Writes the places that are known into the file, every other byte of it kept. Raises FileError
// "Unable to write to <path>".
void WriteWindowPlaces(const std::string& path, const WindowPlaces& places);

}  // namespace numora
