// The text rules every engine step shares: replacing, sign folding, the joins that put an implicit
// "*" beside a spliced value, and counting.
#pragma once

#include <string>
#include <string_view>

namespace numora {

// Replaces every occurrence of pattern (not empty), scanning from left to right without
// re-examining what was written.
std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement);

// Every "+-" becomes "-", then every "--" becomes "+": '---' gives '+-'.
std::string FoldSigns(std::string text);

// Whether a value spliced after `left` needs a "*" in front: left is not empty and does not end
// with an operator, "(", "²" or "!".
bool LeftJoinNeedsStar(std::string_view left);

// Whether `right`, spliced after a value, needs a "*" in front: it is not empty and does not begin
// with an operator, ")", "²" or "!".
bool RightJoinNeedsStar(std::string_view right);

// The text before a spliced value, with "*" appended where LeftJoinNeedsStar says so.
std::string LeftJoin(std::string left);

// The text after a spliced value, with "*" put in front where RightJoinNeedsStar says so.
std::string RightJoin(std::string right);

// The number of non-overlapping occurrences of pattern in text, 0 when either is empty.
int CountOccurrences(std::string_view pattern, std::string_view text);

}  // namespace numora
