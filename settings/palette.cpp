/*
 * Looks up a colour by its identifier in a linear search that leaves out the last entry, since a
 * miss returns that index anyway.
 */
#include "settings/palette.h"

namespace numora {

int PaletteIndexOf(std::string_view identifier) {
    for (int i = 0; i < kPaletteFallback; ++i) {
        if (kColorPalette[static_cast<size_t>(i)].identifier == identifier)
            return i;
    }
    return kPaletteFallback;
}

}  // namespace numora
