// The last operator pass: addition and subtraction.
#include "engine/arithmetic.h"
#include "engine/number_text.h"
#include "engine/operands.h"
#include "engine/operator_passes.h"
#include "engine/text_joins.h"

namespace numora {
namespace {

// The text that the "+"-led tails leave behind: each tail keeps its term and hands back the rest,
// from its first "-" that is no exponent sign on, to the front of this text. It is kept reversed,
// so that handing back is appending.
class CarriedText {
public:
    // Splits the tail `segment` + (this text) at its first "-" that is no exponent sign, returns
    // the term before it and keeps the rest.
    std::string TakeTerm(std::string_view segment) {
        for (size_t i = 0; i < segment.size(); ++i) {
            if (segment[i] == '-' && (i == 0 || !IsExponentLetter(segment[i - 1]))) {
                reversed_.append(segment.rbegin(), segment.rend() - static_cast<std::ptrdiff_t>(i));
                return std::string(segment.substr(0, i));
            }
        }
        // The term runs on into this text while its "-" are exponent signs.
        std::string term(segment);
        while (!reversed_.empty()) {
            const char next = reversed_.back();
            const bool exponentSign = next == '-' && !term.empty() && IsExponentLetter(term.back());
            if (next == '-' && !exponentSign)
                break;
            term += next;
            reversed_.pop_back();
        }
        return term;
    }

    std::string Text() const { return std::string(reversed_.rbegin(), reversed_.rend()); }

private:
    std::string reversed_;
};

}  // namespace

std::string SumPass(std::string text, const EngineSettings& settings) {
    std::string t = FoldSigns(std::move(text));
    if (t.empty() || (t[0] != '+' && t[0] != '-'))
        t.insert(t.begin(), '+');

    long double sum = 0;
    const auto add = [&](std::string_view term) {
        sum = Add(sum, ParseNumber(term, settings.decimalSeparator));
    };

    // The "+"-led terms, taking the last "+" each time.
    CarriedText carried;
    size_t end = t.size();
    for (size_t plus = t.rfind('+'); plus != std::string::npos;
         plus = plus == 0 ? std::string::npos : t.rfind('+', plus - 1)) {
        add(carried.TakeTerm(std::string_view(t).substr(plus + 1, end - plus - 1)));
        end = plus;
    }

    // Then the "-"-led terms, taking the last "-" that is no exponent sign each time.
    const std::string rest = t.substr(0, end) + carried.Text();
    size_t termEnd = rest.size();
    for (size_t i = rest.size(); i-- > 0;) {
        if (rest[i] == '-' && (i == 0 || !IsExponentLetter(rest[i - 1]))) {
            add(std::string_view(rest).substr(i, termEnd - i));
            termEnd = i;
        }
    }
    return FormatResult(sum, settings.decimals, settings.decimalSeparator);
}

}  // namespace numora
