/*
 * Marks and recognises results by one shared indent, so a line built by ResultLine is read back as
 * a Result.
 */
#include "settings/history_line_kind.h"

namespace numora {
namespace {

constexpr std::string_view kResultIndent = "   ";

}  // namespace

HistoryLineKind KindOfLine(std::string_view line) {
    return line.starts_with(kResultIndent) ? HistoryLineKind::Result : HistoryLineKind::Expression;
}

std::string ResultLine(std::string_view answer) {
    std::string line(kResultIndent);
    line += answer;
    return line;
}

}  // namespace numora
