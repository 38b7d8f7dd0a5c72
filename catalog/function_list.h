// What the function list shows: its sort order, the entries of a category and the search.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "catalog/catalog_content.h"

namespace numora {

// The list's order: without regard to case, signs before digits (the superscripts count as
// digits), digits before letters, and a shorter text before a longer one that begins with it.
bool FunctionListLess(std::string_view a, std::string_view b);

// The entries of a category choice, in the list's order.
std::vector<std::string_view> FunctionsInCategory(const Category& category);

// The entries that begin with text (case-sensitive), in the list's order; nothing for the empty
// text, which leaves the list as it is.
std::optional<std::vector<std::string_view>> SearchFunctions(std::string_view text);

}  // namespace numora
