// Where an operator's operands end: the boundaries of the parts to the left and right of it.
#pragma once

#include <string_view>

namespace numora {

// "e" or "E": a "-" after it is an exponent sign, which belongs to the number text in front of it.
inline bool IsExponentLetter(char c) {
    return c == 'e' || c == 'E';
}

// The square and power passes let a "-" that follows a sign pair belong to their left operand.
enum class SignPairs { Ignored, Exempt };

struct LeftSplit {
    std::string_view kept;     // the part up to and including its last boundary
    std::string_view operand;  // the text after that boundary (the whole part when it has none)
};

struct RightSplit {
    std::string_view
        operand;            // the text before the first boundary (the whole part when it has none)
    std::string_view rest;  // the part from that boundary on
};

// A boundary is an operator character ("^", "/", "*", "+", "-") other than the part's first
// character and other than an exponent sign (a "-" after "e" or "E").
LeftSplit SplitLeftOperand(std::string_view part, SignPairs signPairs);
RightSplit SplitRightOperand(std::string_view part);

}  // namespace numora
