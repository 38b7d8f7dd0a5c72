/*
 * Rewrites mathematical characters in UTF-8 text to the engine's spellings, one table entry after
 * another.
 */
#include "base/math_characters.h"

#include <array>

namespace numora {

std::span<const MathCharacter> MathCharacters() {
    // Static, so the returned span stays valid after the call.
    static constexpr std::array kCharacters = {
        MathCharacter{"\u03C0", "pi"},
        MathCharacter{"\u00D7", "*"},
        MathCharacter{"\u00F7", "/"},
        MathCharacter{"\u2212", "-"},
    };
    return kCharacters;
}

std::string WithPlainMathCharacters(std::string_view utf8) {
    std::string text(utf8);
    for (const MathCharacter& math : MathCharacters()) {
        // Each search resumes after the spelling just inserted, so "2×3" becomes "2*3".
        for (size_t at = text.find(math.character); at != std::string::npos;
             at = text.find(math.character, at + math.spelling.size()))
            text.replace(at, math.character.size(), math.spelling);
    }
    return text;
}

}  // namespace numora
