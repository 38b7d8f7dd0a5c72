#include "engine/operands.h"

namespace numora {
namespace {

constexpr std::string_view kOperators = "^/*+-";

bool IsExponentSign(std::string_view part, size_t at) {
    return part[at] == '-' && at > 0 && IsExponentLetter(part[at - 1]);
}

// The sign pairs "+-", "*-", "--", "/-", "^-", "!-", "e-", "E-", "c-", "C-", "p-", "P-" are found
// pattern by pattern in that order, each from left to right without overlapping its own matches,
// and the "-" of every match is exempt; an exempt "-" cannot start a later pattern. So the run's
// first "-" is exempt when a pair's first character stands before it, and within the run "--"
// exempts every second "-": the 3rd, 5th, ... when "+-" or "*-" took the first one before "--"
// was searched, else the 2nd, 4th, ....
bool IsSignPairMinus(std::string_view part, size_t at) {
    size_t runStart = at;
    while (runStart > 0 && part[runStart - 1] == '-')
        --runStart;
    const char before = runStart > 0 ? part[runStart - 1] : '\0';
    if (at == runStart)
        return before != '\0' &&
               std::string_view("+*/^!eEcCpP").find(before) != std::string_view::npos;
    const bool firstTakenEarlier = before == '+' || before == '*';
    return ((at - runStart) % 2 == 0) == firstTakenEarlier;
}

bool IsBoundary(std::string_view part, size_t at, SignPairs signPairs) {
    if (at == 0 || kOperators.find(part[at]) == std::string_view::npos)
        return false;
    if (IsExponentSign(part, at))
        return false;
    return !(signPairs == SignPairs::Exempt && part[at] == '-' && IsSignPairMinus(part, at));
}

}  // namespace

LeftSplit SplitLeftOperand(std::string_view part, SignPairs signPairs) {
    for (size_t at = part.size(); at-- > 1;) {
        if (IsBoundary(part, at, signPairs))
            return {part.substr(0, at + 1), part.substr(at + 1)};
    }
    return {part.substr(0, 0), part};
}

RightSplit SplitRightOperand(std::string_view part) {
    for (size_t at = 1; at < part.size(); ++at) {
        if (IsBoundary(part, at, SignPairs::Ignored))
            return {part.substr(0, at), part.substr(at)};
    }
    return {part, part.substr(part.size())};
}

}  // namespace numora
