// The 16 colours the options dialog offers for the command line's font.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/translation_marks.h"

namespace numora {

inline constexpr char kPaletteContext[] = "numora::Palette";

// value is 0x00BBGGRR.
struct PaletteColor {
    std::string_view name;        // English, marked for translation in the context kPaletteContext
    std::string_view identifier;  // what the settings file holds
    uint32_t value;
};

inline constexpr std::array<PaletteColor, 16> kColorPalette = {{
    {QT_TRANSLATE_NOOP("numora::Palette", "Black"), "clBlack", 0x000000},
    {QT_TRANSLATE_NOOP("numora::Palette", "Maroon"), "clMaroon", 0x000080},
    {QT_TRANSLATE_NOOP("numora::Palette", "Green"), "clGreen", 0x008000},
    {QT_TRANSLATE_NOOP("numora::Palette", "Olive"), "clOlive", 0x008080},
    {QT_TRANSLATE_NOOP("numora::Palette", "Navy"), "clNavy", 0x800000},
    {QT_TRANSLATE_NOOP("numora::Palette", "Purple"), "clPurple", 0x800080},
    {QT_TRANSLATE_NOOP("numora::Palette", "Teal"), "clTeal", 0x808000},
    {QT_TRANSLATE_NOOP("numora::Palette", "Gray"), "clGray", 0x808080},
    {QT_TRANSLATE_NOOP("numora::Palette", "Silver"), "clSilver", 0xC0C0C0},
    {QT_TRANSLATE_NOOP("numora::Palette", "Red"), "clRed", 0x0000FF},
    {QT_TRANSLATE_NOOP("numora::Palette", "Lime"), "clLime", 0x00FF00},
    {QT_TRANSLATE_NOOP("numora::Palette", "Yellow"), "clYellow", 0x00FFFF},
    {QT_TRANSLATE_NOOP("numora::Palette", "Blue"), "clBlue", 0xFF0000},
    {QT_TRANSLATE_NOOP("numora::Palette", "Fuchsia"), "clFuchsia", 0xFF00FF},
    {QT_TRANSLATE_NOOP("numora::Palette", "Aqua"), "clAqua", 0xFFFF00},
    {QT_TRANSLATE_NOOP("numora::Palette", "SkyBlue"), "clSkyBlue", 0xF0CAA6},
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
