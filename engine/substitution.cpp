#include "engine/substitution.h"

#include "base/codepage.h"
#include "engine/blank_trim.h"
#include "engine/math_constants.h"
#include "engine/number_text.h"
#include "engine/text_joins.h"

namespace numora {
namespace {

// Replaces every occurrence of word, first to last, by the number text of value joined to its
// neighbours. The number text holds no letters of the word and the joins only add "*", so each
// replacement leaves the text after it as it was: one pass from left to right does them all.
std::string SubstituteWord(std::string_view text, std::string_view word, long double value,
                           char separator) {
    size_t at = text.find(word);
    if (at == std::string_view::npos)
        return std::string(text);
    const std::string number = FormatNumber(value, separator);
    std::string result;
    size_t from = 0;
    for (; at != std::string_view::npos; at = text.find(word, from)) {
        result.append(text, from, at - from);
        if (LeftJoinNeedsStar(result))
            result += '*';
        result += number;
        from = at + word.size();
        if (RightJoinNeedsStar(text.substr(from)))
            result += '*';
    }
    result.append(text, from);
    return result;
}

}  // namespace

std::string NormalizeInput(std::string_view typed) {
    std::string text(TrimBlanks(typed));
    for (char& c : text)
        c = Cp1252ToLower(c);
    return FoldSigns(std::move(text));
}

std::string SubstituteAnswer(std::string_view text, long double answer, char separator) {
    return SubstituteWord(text, "ans", answer, separator);
}

std::string SubstitutePi(std::string_view text, char separator) {
    return SubstituteWord(text, "pi", kPi, separator);
}

}  // namespace numora
