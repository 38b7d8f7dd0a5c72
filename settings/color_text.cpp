/*
 * Resolves a colour text in a fixed order: the palette, then the extra names below, then an
 * integer, so a name is matched before the text is tried as a number.
 */
#include "settings/color_text.h"

#include <array>

#include "base/errors.h"
#include "settings/integer_text.h"
#include "settings/palette.h"
#include "settings/same_name.h"

namespace numora {
namespace {

struct NamedColor {
    std::string_view identifier;
    // Red is the lowest byte: 0xF0FBFF is red 0xFF, green 0xFB, blue 0xF0.
    uint32_t value;
};

// The toolkit's plainly named colours that the palette leaves out.
constexpr std::array<NamedColor, 4> kOtherColors = {{
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
}};

}  // namespace

uint32_t ColorValueOf(std::string_view text) {
    for (const PaletteColor& color : kColorPalette) {
        if (SameName(text, color.identifier))
            return color.value;
    }
    for (const NamedColor& color : kOtherColors) {
        if (SameName(text, color.identifier))
            return color.value;
    }
    if (const std::optional<int32_t> value = ReadIntegerText(text)) {
        // Negative numbers keep their bit pattern: -1 becomes 0xFFFFFFFF.
        return static_cast<uint32_t>(*value);
    }
    throw IntegerConversionError(text);
}

}  // namespace numora
