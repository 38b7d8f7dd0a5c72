/*
 * Both overloads share one template that narrows the view from each end without copying, so the
 * result points into the caller's text.
 */
#include "engine/blank_trim.h"

#include <type_traits>

namespace numora {
namespace {

template <class Char>
std::basic_string_view<Char> Trimmed(std::basic_string_view<Char> text) {
    // Without the unsigned cast, accented Windows-1252 letters could be negative where char is
    // signed and count as blanks.
    const auto blank = [](Char c) { return static_cast<std::make_unsigned_t<Char>>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    return Trimmed(text);
}

std::u16string_view TrimBlanks(std::u16string_view text) {
    return Trimmed(text);
}

}  // namespace numora
