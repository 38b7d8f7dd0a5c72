// The 16 colours the options dialog offers for the command line's font.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace numora {

// value is 0x00BBGGRR.
struct PaletteColor {
    std::string_view name;
    std::string_view identifier;
    uint32_t value;
};

inline constexpr std::array<PaletteColor, 16> kColorPalette = {{
    {"Black", "clBlack", 0x000000},
    {"Maroon", "clMaroon", 0x000080},
    {"Green", "clGreen", 0x008000},
    {"Olive", "clOlive", 0x008080},
    {"Navy", "clNavy", 0x800000},
    {"Purple", "clPurple", 0x800080},
    {"Teal", "clTeal", 0x808000},
    {"Gray", "clGray", 0x808080},
    {"Silver", "clSilver", 0xC0C0C0},
    {"Red", "clRed", 0x0000FF},
    {"Lime", "clLime", 0x00FF00},
    {"Yellow", "clYellow", 0x00FFFF},
    {"Blue", "clBlue", 0xFF0000},
    {"Fuchsia", "clFuchsia", 0xFF00FF},
    {"Aqua", "clAqua", 0xFFFF00},
    {"SkyBlue", "clSkyBlue", 0xF0CAA6},
}};

// The entry of the last palette colour, which is also what an unknown identifier selects.
inline constexpr int kPaletteFallback = 15;

// The index of the first of entries 0 to 14 whose identifier equals the text (case-sensitive),
// else kPaletteFallback.
int PaletteIndexOf(std::string_view identifier);

struct Rgb {
    int red;
    int green;
    int blue;
};

// The three components of a 0x00BBGGRR colour.
constexpr Rgb RgbOf(uint32_t color) {
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
            static_cast<int>((color >> 16) & 0xFF)};
}

}  // namespace numora
