#include "engine/function_calls.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "engine/functions.h"
#include "engine/number_text.h"
#include "engine/parentheses.h"
#include "engine/text_joins.h"

namespace numora {
namespace {

constexpr char kMaskLetter = 'v';

bool IsSign(char c) {
    return c == '+' || c == '-';
}

// The text with every function name replaced by as many "v" as it has letters, the names taken
// from the last table entry to the first, so that a name hidden in a longer one is not found.
std::string MaskFunctionNames(std::string_view text) {
    std::bitset<256> present;  // a name with a letter the text lacks need not be searched
    for (const char c : text)
        present.set(static_cast<unsigned char>(c));
    std::string mask(text);
    for (auto function = kFunctions.rbegin(); function != kFunctions.rend(); ++function) {
        const std::string_view name = function->name;
        if (!std::all_of(name.begin(), name.end(),
                         [&](char c) { return present[static_cast<unsigned char>(c)]; }))
            continue;
        for (size_t at = mask.find(name); at != std::string::npos;
             at = mask.find(name, at + name.size())) {
            mask.replace(at, name.size(), name.size(), kMaskLetter);
        }
    }
    return mask;
}

// The first function, searching from the last table entry, whose name occurs in the call text. Only
// the run of masked letters at the call's start needs searching: a name elsewhere in the call would
// have been masked too, unless a name found before it, in the run, overlaps it.
const Function* FindFunction(std::string_view nameRun) {
    for (auto function = kFunctions.rbegin(); function != kFunctions.rend(); ++function) {
        if (nameRun.find(function->name) != std::string_view::npos)
            return &*function;
    }
    return nullptr;
}

// A run of signs that FoldSigns leaves as it is: it holds no "+-" and no "--".
bool IsSettled(std::string_view run) {
    return run.find('-', 1) == std::string_view::npos;
}

// Appends `text` with FoldSigns applied `times` times over. A fold changes each maximal run of
// signs on its own, so each run is folded until it settles or the count is used up.
void AppendFolded(std::string& out, std::string_view text, int times) {
    if (times == 0) {
        out += text;
        return;
    }
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        while (end < text.size() && IsSign(text[end]))
            ++end;
        if (end == i) {
            out += text[i++];
            continue;
        }
        std::string run(text.substr(i, end - i));
        for (int n = 0; n < times && !IsSettled(run); ++n)
            run = FoldSigns(std::move(run));
        out += run;
        i = end;
    }
}

// Each resolved call folds the signs of the whole text, which rewritten in full would make the
// resolution quadratic. Instead the folds are counted, and a stretch of text gets the folds it owes
// when it is read. The text is kept as the part before the calls still to resolve, a prefix of the
// original text that owes every fold, and the stretches after it, each owing the folds made since
// it was written. No run of signs crosses from one to the next, so each folds on its own.
class CallResolver {
public:
    CallResolver(std::string text, const EngineSettings& settings)
        : original_(std::move(text)),
          mask_(MaskFunctionNames(original_)),
          leftEnd_(original_.size()),
          settings_(settings) {}

    std::string Run() {
        // Names only ever stand before the calls still to resolve, where the mask stays valid.
        for (size_t nameEnd; (nameEnd = LastNameEnd()) != 0; ++folds_) {
            size_t nameStart = nameEnd;
            while (nameStart > 0 && mask_[nameStart - 1] == kMaskLetter)
                --nameStart;
            PushFront(original_.substr(nameStart, leftEnd_ - nameStart), 0);
            leftEnd_ = nameStart;

            const std::optional<size_t> length = CallLength();
            if (!length)
                return Text();
            std::string call = TakeFront(*length);
            const Function* function =
                FindFunction(std::string_view(call).substr(0, nameEnd - nameStart));
            if (!function) {
                PushFront(std::move(call), folds_);
                return Text();
            }
            const std::string argument = call.substr(function->name.size());
            const long double value =
                ApplyFunction(ResolveParentheses(argument, settings_), *function, settings_);
            Splice(FormatNumber(value, settings_.decimalSeparator));
        }
        return Text();
    }

private:
    struct Stretch {
        std::string text;
        size_t begin;   // the characters before it are taken
        int foldsDone;  // of the whole text's folds, when it was written
    };

    // One past the last "v" of the mask before the calls resolved so far; 0 when there is none.
    size_t LastNameEnd() const {
        const size_t last = std::string_view(mask_).substr(0, leftEnd_).rfind(kMaskLetter);
        return last == std::string::npos ? 0 : last + 1;
    }

    void PushFront(std::string text, int foldsDone) {
        if (!text.empty())
            right_.push_back({std::move(text), 0, foldsDone});
    }

    // The length of the call at the front of the text after the calls: the name part up to the
    // first "(", and the argument up to the ")" that balances it. Without a ")" after the "(" the
    // argument is empty; without a "(", or when the ")" never balance, there is no call.
    std::optional<size_t> CallLength() const {
        std::optional<size_t> opening;
        bool closerSeen = false;
        int depth = 0;
        size_t count = 0;
        for (auto stretch = right_.rbegin(); stretch != right_.rend(); ++stretch) {
            for (size_t i = stretch->begin; i < stretch->text.size(); ++i, ++count) {
                const char c = stretch->text[i];
                if (!opening) {
                    if (c == '(')
                        opening = count, depth = 1;
                } else if (c == '(') {
                    ++depth;
                } else if (c == ')') {
                    closerSeen = true;
                    if (--depth == 0)
                        return count + 1;
                }
            }
        }
        if (opening && !closerSeen)
            return *opening;
        return std::nullopt;
    }

    // What is left of the first stretch after the calls (empty when there is none).
    std::string_view FrontStretch() const {
        if (right_.empty())
            return {};
        return std::string_view(right_.back().text).substr(right_.back().begin);
    }

    // Removes `length` characters from the front of the text after the calls, folded as they owe.
    std::string TakeFront(size_t length) {
        std::string text;
        while (length > 0) {
            Stretch& front = right_.back();
            const size_t taken = std::min(length, front.text.size() - front.begin);
            AppendFolded(text, std::string_view(front.text).substr(front.begin, taken),
                         folds_ - front.foldsDone);
            front.begin += taken;
            length -= taken;
            if (front.begin == front.text.size())
                right_.pop_back();
        }
        return text;
    }

    // Puts a call's value text in its place, joined to the text on both sides. A run of signs
    // before it is read as it stands now and, with the value's own sign, folds from here on.
    void Splice(std::string value) {
        if (RightJoinNeedsStar(FrontStretch()))
            value += '*';
        size_t signStart = leftEnd_;
        while (signStart > 0 && IsSign(original_[signStart - 1]))
            --signStart;
        if (signStart == leftEnd_) {
            if (LeftJoinNeedsStar(std::string_view(original_).substr(0, leftEnd_))) {
                value.insert(value.begin(), '*');
            }
            PushFront(std::move(value), folds_);
            return;
        }
        std::string signs;
        AppendFolded(signs, std::string_view(original_).substr(signStart, leftEnd_ - signStart),
                     folds_);
        if (value.starts_with('-')) {
            signs += '-';
            value.erase(value.begin());
        }
        PushFront(std::move(value), folds_);
        PushFront(std::move(signs), folds_);
        leftEnd_ = signStart;
    }

    std::string Text() const {
        std::string text;
        AppendFolded(text, std::string_view(original_).substr(0, leftEnd_), folds_);
        for (auto stretch = right_.rbegin(); stretch != right_.rend(); ++stretch) {
            AppendFolded(text, std::string_view(stretch->text).substr(stretch->begin),
                         folds_ - stretch->foldsDone);
        }
        return text;
    }

    const std::string original_;
    const std::string mask_;
    size_t leftEnd_;              // the calls still to resolve lie in original_[0, leftEnd_)
    std::vector<Stretch> right_;  // the text after them, its front last
    int folds_ = 0;               // whole-text folds made so far
    const EngineSettings& settings_;
};

}  // namespace

std::string ResolveFunctions(std::string text, const EngineSettings& settings) {
    return CallResolver(std::move(text), settings).Run();
}

}  // namespace numora
