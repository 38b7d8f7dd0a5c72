// What a history line holds, told by the line itself: the history writes a result three blanks in
// from its expression. A history read up to an error, or written by another program, need not
// alternate, so no line's kind follows from its place.
#pragma once

#include <string>
#include <string_view>

namespace numora {

enum class HistoryLineKind { Expression, Result };

HistoryLineKind KindOfLine(std::string_view line);

// The line the history keeps for an answer's text.
std::string ResultLine(std::string_view answer);

}  // namespace numora
