/*
 * Gathers the names that match a prefix from the engine's function table and the two constants,
 * then sorts them together; an empty prefix matches every name.
 */
#include "tools/completion.h"

#include <algorithm>
#include <cctype>

#include "engine/functions.h"

namespace numora {
namespace {

bool StartsWithIgnoringCase(std::string_view name, std::string_view prefix) {
    // The length test comes first because std::equal reads as many characters of the name as the
    // prefix has.
    return prefix.size() <= name.size() &&
           std::equal(prefix.begin(), prefix.end(), name.begin(), [](char a, char b) {
               // tolower is undefined for most negative values, which a plain char may hold.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

std::vector<std::string> CompletionsOf(std::string_view prefix) {
    std::vector<std::string> completions;
    for (const Function& function : kFunctions) {
        if (StartsWithIgnoringCase(function.name, prefix))
            completions.push_back(std::string(function.name) + "(");
    }
    for (const std::string_view name : {"ans", "pi"}) {
        if (StartsWithIgnoringCase(name, prefix))
            completions.emplace_back(name);
    }
    std::sort(completions.begin(), completions.end());
    return completions;
}

}  // namespace numora
