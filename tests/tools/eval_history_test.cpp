#include "tools/eval_history.h"

#include <gtest/gtest.h>

#include <string_view>

#include "settings/errors.h"
#include "tests/settings/scratch_folder.h"

namespace numora {
namespace {

TEST(EvalHistory, LiesInTheStateFolder) {
    // The path that the state folder and the home folder give.
    const struct {
        std::string_view path;
        const char* xdgStateHome;
        const char* home;
    } cases[] = {
        {"/state/numora/eval_history", "/state", "/home/ana"},
        {"/home/ana/.local/state/numora/eval_history", nullptr, "/home/ana"},
        {"/home/ana/.local/state/numora/eval_history", "", "/home/ana"},
        {"/home/ana/.local/state/numora/eval_history", "relative", "/home/ana"},
        {"", nullptr, nullptr},
        {"", "relative", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvalHistoryPath(c.xdgStateHome, c.home), c.path)
            << (c.xdgStateHome ? c.xdgStateHome : "(unset)");
    }
}

TEST(EvalHistory, KeepsTheLatestLinesInAFolderItMakes) {
    ScratchFolder folder;
    const std::string path = folder.File("state/numora/eval_history");
    EXPECT_TRUE(ReadEvalHistory(path).empty());

    std::vector<std::string> lines;
    for (size_t i = 0; i < kKeptEvalLines + 5; ++i)
        lines.push_back(std::to_string(i) + "+1");
    WriteEvalHistory(path, lines);
    const std::vector<std::string> kept = ReadEvalHistory(path);
    EXPECT_EQ(kept, std::vector<std::string>(lines.begin() + 5, lines.end()));

    Put(path, "2sin(30)\n\n1/3");  // no line end after the last line
    EXPECT_EQ(ReadEvalHistory(path), (std::vector<std::string>{"2sin(30)", "", "1/3"}));
}

TEST(EvalHistory, AFileThatCannotBeWrittenRaisesTheError) {
    ScratchFolder folder;
    Put(folder.File("plain"), "x");
    EXPECT_THROW(WriteEvalHistory(folder.File("plain/numora/eval_history"), {"1"}), FileError);
}

}  // namespace
}  // namespace numora
