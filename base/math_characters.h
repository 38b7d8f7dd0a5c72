// The characters of mathematical writing that other programs and web pages use for the calculator's
// own spellings: "π" for pi, "×" and "÷" for the operators "*" and "/", and the minus sign U+2212
// for "-".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace numora {

struct MathCharacter {
    std::string_view character;  // UTF-8
    std::string_view spelling;   // as the engine reads it
};

std::span<const MathCharacter> MathCharacters();

// The UTF-8 text with each of these characters written as the engine reads it.
std::string WithPlainMathCharacters(std::string_view utf8);

}  // namespace numora
