/*
 * Splicing values into an expression rests on one left-to-right replacer, which sign folding
 * applies twice, and on two tests of the neighbouring character that decide where the joins add
 * "*".
 */
#include "engine/text_joins.h"

namespace numora {
namespace {

// The "!" ends the hex escape; a hex digit placed right after B2 would be read into it.
constexpr std::string_view kKeptBeforeValue = "+-/*(\xB2!^";
constexpr std::string_view kKeptAfterValue = "+-/*)\xB2!^";

}  // namespace

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement) {
    size_t at = text.find(pattern);
    if (at == std::string::npos)
        return text;
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    // An empty pattern would match at the same place forever, as from would not advance.
    for (; at != std::string::npos; at = text.find(pattern, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + pattern.size();
    }
    result.append(text, from);
    return result;
}

std::string FoldSigns(std::string text) {
    // The inner call runs first: "5+--3" becomes "5--3", then "5+3"; the other order would leave
    // "5++3".
    return ReplaceAll(ReplaceAll(std::move(text), "+-", "-"), "--", "+");
}

bool LeftJoinNeedsStar(std::string_view left) {
    // Emptiness is tested first because back() is undefined on an empty view.
    return !left.empty() && kKeptBeforeValue.find(left.back()) == std::string_view::npos;
}

bool RightJoinNeedsStar(std::string_view right) {
    return !right.empty() && kKeptAfterValue.find(right.front()) == std::string_view::npos;
}

std::string LeftJoin(std::string left) {
    if (LeftJoinNeedsStar(left))
        left += '*';
    return left;
}

std::string RightJoin(std::string right) {
    if (RightJoinNeedsStar(right))
        right.insert(right.begin(), '*');
    return right;
}

int CountOccurrences(std::string_view pattern, std::string_view text) {
    if (pattern.empty())
        return 0;
    int count = 0;
    // Stepping past the whole match counts "aa" once in "aaa".
    for (size_t at = text.find(pattern); at != std::string_view::npos;
         at = text.find(pattern, at + pattern.size())) {
        ++count;
    }
    return count;
}

}  // namespace numora
