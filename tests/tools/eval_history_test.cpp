/*
 * Checks the parts of the history that need no disk: where its file lies, given the two folders,
 * and which of its lines are kept.
 */
#include "tools/eval_history.h"

#include <gtest/gtest.h>

#include <string_view>

namespace numora {
namespace {

TEST(EvalHistory, LiesInTheStateFolder) {
    // The path that the state folder and the home folder give.
    const struct {
        // An absolute state folder wins, even with no home folder. An unset, empty or relative one
        // gives way to .local/state in the home folder, and without a home folder either the path
        // is empty.
        std::string_view path;
        const char* xdgStateHome;
        std::string home;
    } cases[] = {
        {"/state/numora/eval_history", "/state", "/home/ana"},
        {"/state/numora/eval_history", "/state", ""},
        {"/home/ana/.local/state/numora/eval_history", nullptr, "/home/ana"},
        {"/home/ana/.local/state/numora/eval_history", "", "/home/ana"},
        {"/home/ana/.local/state/numora/eval_history", "relative", "/home/ana"},
        {"", nullptr, ""},
        {"", "relative", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvalHistoryPath(c.xdgStateHome, c.home), c.path)
            << (c.xdgStateHome ? c.xdgStateHome : "(unset)");
    }
}

TEST(EvalHistory, KeepsTheLatestLinesEachWithItsLineEnd) {
    std::string numbered;
    std::string latest;
    for (size_t i = 0; i < kKeptEvalLines + 5; ++i) {
        const std::string line = std::to_string(i) + "+1\n";
        numbered += line;
        if (i >= 5)
            latest += line;
    }
    // The text of a file, and what is kept of it.
    const struct {
        std::string_view text;
        std::string_view kept;
    } cases[] = {
        {"", ""},
        {"2sin(30)\n\n1/3\n", "2sin(30)\n\n1/3\n"},
        {"2sin(30)\n\n1/3", "2sin(30)\n\n1/3\n"},  // no line end after the last line
        {numbered, latest},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptEvalHistory(c.text), c.kept) << c.text.substr(0, 20);
    // The blank line counts as an entry, and the last line counts without its line end.
    EXPECT_EQ(EvalHistoryLines("2sin(30)\n\n1/3"),
              (std::vector<std::string>{"2sin(30)", "", "1/3"}));
}

}  // namespace
}  // namespace numora
