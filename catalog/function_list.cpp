/*
 * Picks the shown texts of function entries, by category or by prefix, and sorts both results with
 * the same comparison. The results are views of the catalog's own texts, not copies.
 */
#include "catalog/function_list.h"

#include <algorithm>
#include <utility>

namespace numora {
namespace {

// The order of the names is the sort order, since the pairs from SortKey compare the class first.
enum class CharClass { Sign, Digit, Letter };

// The class of a Windows-1252 byte and its place inside the class.
std::pair<CharClass, int> SortKey(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= '0' && byte <= '9')
        return {CharClass::Digit, byte - '0'};
    if (byte == 0xB9)
        return {CharClass::Digit, 1};
    // The superscripts two and three: taking away 0xB0 leaves 2 and 3.
    if (byte == 0xB2 || byte == 0xB3)
        return {CharClass::Digit, byte - 0xB0};
    if (byte >= 'A' && byte <= 'Z')
        return {CharClass::Letter, byte - 'A' + 'a'};
    if (byte >= 'a' && byte <= 'z')
        return {CharClass::Letter, byte};
    return {CharClass::Sign, byte};
}

std::vector<std::string_view> Sorted(std::vector<std::string_view> entries) {
    std::sort(entries.begin(), entries.end(), FunctionListLess);
    return entries;
}

}  // namespace

bool FunctionListLess(std::string_view a, std::string_view b) {
    // "acos()" and "acosh()" first differ at "(" and "h"; a sign sorts before a letter, so
    // "acos()" comes first.
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return SortKey(x) == SortKey(y); });
    if (ia != a.end() && ib != b.end())
        return SortKey(*ia) < SortKey(*ib);
    if (a.size() != b.size())
        return a.size() < b.size();
    // Texts with equal keys, such as "P" and "p", are ordered by their bytes, so that std::sort
    // gives them a fixed order.
    return a < b;
}

std::vector<std::string_view> FunctionsInCategory(const Category& category) {
    std::vector<std::string_view> shown;
    for (const CatalogFunction& entry : RowsOf(CatalogFunctions(), category.rows))
        shown.push_back(entry.shown);
    return Sorted(std::move(shown));
}

std::optional<std::vector<std::string_view>> SearchFunctions(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // A text that no entry begins with gives an empty list, not nullopt.
    std::vector<std::string_view> found;
    for (const CatalogFunction& entry : CatalogFunctions()) {
        if (entry.shown.starts_with(text))
            found.push_back(entry.shown);
    }
    return Sorted(std::move(found));
}

}  // namespace numora
