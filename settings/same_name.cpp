/*
 * Compares two names character by character, folding only A to Z, so the locale has no influence
 * and names of different lengths differ.
 */
#include "settings/same_name.h"

#include <algorithm>

namespace numora {

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace numora
