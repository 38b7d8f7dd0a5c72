#include "engine/parentheses.h"

#include <vector>

#include "engine/operator_passes.h"
#include "engine/text_joins.h"

namespace numora {
namespace {

// The text split at the scan point, which moves from the end to the front: `left_` is the text
// before it and `right_` the text after it, reversed so that the text in front of it grows by
// appending. `closers_` holds the places of the ")" in `right_`, the first ")" last.
class GroupScan {
public:
    explicit GroupScan(std::string text) : left_(std::move(text)) {}

    // Moves the scan point in front of the last "(" before it; false when there is none.
    bool ReachOpening() {
        while (!left_.empty() && left_.back() != '(') {
            if (left_.back() == ')')
                closers_.push_back(right_.size());
            right_ += left_.back();
            left_.pop_back();
        }
        if (left_.empty())
            return false;
        left_.pop_back();
        return true;
    }

    // Removes the group that follows the scan point up to its first ")" (empty when there is none).
    std::string TakeGroup() {
        if (closers_.empty())
            return {};
        const size_t closer = closers_.back();
        closers_.pop_back();
        std::string group(right_.rbegin(), right_.rbegin() + static_cast<std::ptrdiff_t>(
                                                                 right_.size() - 1 - closer));
        right_.resize(closer);
        return group;
    }

    // Folds every "--" of the text into "+".
    void FoldDoubleMinus() {
        if (left_.find("--") == std::string::npos && right_.find("--") == std::string::npos)
            return;
        left_ = ReplaceAll(std::move(left_), "--", "+");
        const std::string right = ReplaceAll(RightText(), "--", "+");
        right_.assign(right.rbegin(), right.rend());
        closers_.clear();
        for (size_t i = 0; i < right_.size(); ++i) {
            if (right_[i] == ')')
                closers_.push_back(i);
        }
    }

    // Puts a group's result at the scan point, joined to the text on both sides. With the text
    // already folded, the only "--" this can make is where the result's sign meets a "-" before it.
    void Splice(std::string value) {
        if (!right_.empty() && RightJoinNeedsStar(std::string_view(&right_.back(), 1)))
            value += '*';
        if (LeftJoinNeedsStar(left_)) {
            value.insert(value.begin(), '*');
        } else if (!left_.empty() && left_.back() == '-' && value.starts_with('-')) {
            left_.back() = '+';
            value.erase(value.begin());
        }
        right_.append(value.rbegin(), value.rend());
    }

    std::string Text() const { return left_ + RightText(); }

private:
    std::string RightText() const { return std::string(right_.rbegin(), right_.rend()); }

    std::string left_;
    std::string right_;
    std::vector<size_t> closers_;
};

}  // namespace

std::string ResolveParentheses(std::string text, const EngineSettings& settings) {
    if (text.find('(') == std::string::npos)
        return text;
    GroupScan scan(std::move(text));
    // The first group is reduced as it was typed; the fold after its splice then covers the whole
    // text, and every later fold only the place where a result was spliced in.
    bool folded = false;
    while (scan.ReachOpening()) {
        std::string value = ReduceOperators(scan.TakeGroup(), settings);
        if (!folded) {
            scan.FoldDoubleMinus();
            folded = true;
        }
        scan.Splice(std::move(value));
    }
    return scan.Text();
}

}  // namespace numora
