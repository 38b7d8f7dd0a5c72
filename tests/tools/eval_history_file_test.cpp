/*
 * Checks the history file on disk, in scratch folders: Trim readies the file and returns the lines
 * it keeps, then Append adds one line at a time and cuts the file back once it has grown past a
 * margin. The expected contents are built from Numbered lines joined by TextOf and compared with
 * the whole file. Two sessions on one path, a path that cannot be made and a link to a device are
 * tried as well.
 */
#include "tools/eval_history_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "settings/errors.h"
#include "tests/settings/scratch_folder.h"
#include "tools/eval_history.h"

namespace numora {
namespace {

// count lines named "<prefix><n>" from n = 0.
std::vector<std::string> Numbered(std::string_view prefix, size_t count) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < count; ++i)
        lines.push_back(std::string(prefix) + std::to_string(i));
    return lines;
}

std::string TextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

TEST(EvalHistoryFile, TrimMakesTheFileAndKeepsItsLatestLines) {
    ScratchFolder folder;
    const std::string path = folder.File("state/numora/eval_history");
    EXPECT_TRUE(EvalHistoryFile(path).Trim().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));

    // Five lines too many, so 1+0 to 1+4 must go and 1+5 becomes the first line kept.
    const std::vector<std::string> lines = Numbered("1+", kKeptEvalLines + 5);
    std::string text = TextOf(lines);
    text.pop_back();  // no line end after the last line
    Put(path, text);
    const std::vector<std::string> latest(lines.begin() + 5, lines.end());
    EXPECT_EQ(EvalHistoryFile(path).Trim(), latest);
    EXPECT_EQ(Contents(path), TextOf(latest));
}

TEST(EvalHistoryFile, AppendsEachLineAtOnceAndTrimsPastTheMargin) {
    ScratchFolder folder;
    const std::string path = folder.File("eval_history");
    std::vector<std::string> lines = Numbered("old", kKeptEvalLines);
    Put(path, TextOf(lines));
    EvalHistoryFile file(path);
    file.Trim();

    // The file starts with kKeptEvalLines lines, so these appends fill the margin exactly and
    // nothing may be cut yet. Reading the file after each one shows that no line waits in a
    // buffer.
    for (const std::string& line : Numbered("new", kEvalLinesMargin)) {
        file.Append(line);
        lines.push_back(line);
        ASSERT_EQ(Contents(path), TextOf(lines));
    }
    // One line past the margin cuts the file back to kKeptEvalLines lines, not merely to the
    // margin, so the next cut is again many appends away.
    file.Append("last");
    lines.push_back("last");
    EXPECT_EQ(Contents(path),
              TextOf(std::vector<std::string>(lines.end() - kKeptEvalLines, lines.end())));
}

TEST(EvalHistoryFile, SessionsAtOnceKeepEachOthersLines) {
    // Each session's appends pass the margin many times, so each trims the file while the other
    // appends; a trim that replaced the file without the lock would lose the other's lines.
    ScratchFolder folder;
    const std::string path = folder.File("eval_history");
    Put(path, TextOf(Numbered("old", kKeptEvalLines)));
    // Together the sessions append 6 * kEvalLinesMargin lines. These must fit within
    // kKeptEvalLines, or a correct trim could drop some of them and fail the check below.
    constexpr size_t kEach = 3 * kEvalLinesMargin;
    const auto session = [&path](std::string_view name) {
        // Each thread has an object of its own, so the two share nothing but the path, as separate
        // processes would.
        EvalHistoryFile file(path);
        file.Trim();
        for (const std::string& line : Numbered(name, kEach))
            file.Append(line);
    };
    std::thread first(session, "a");
    std::thread second(session, "b");
    first.join();
    second.join();

    const std::vector<std::string> kept = EvalHistoryLines(Contents(path));
    // How the sessions interleave is left open, but each one's lines must all be there in their
    // own order. The "old" lines begin with neither letter and so are passed over.
    for (const std::string_view name : {"a", "b"}) {
        std::vector<std::string> own;
        std::copy_if(kept.begin(), kept.end(), std::back_inserter(own),
                     [name](const std::string& line) { return line.starts_with(name); });
        EXPECT_EQ(own, Numbered(name, kEach)) << name;
    }
}

TEST(EvalHistoryFile, AFileThatCannotBeMadeRaisesTheError) {
    ScratchFolder folder;
    // A plain file stands where the path needs a folder, so neither Trim nor Append can make the
    // history file.
    Put(folder.File("plain"), "x");
    EvalHistoryFile file(folder.File("plain/numora/eval_history"));
    EXPECT_THROW(file.Trim(), FileError);
    EXPECT_THROW(file.Append("1"), FileError);
}

TEST(EvalHistoryFile, ADeviceTakesTheLinesWithoutBeingTrimmed) {
    // A history file linked to /dev/null, to keep no lines.
    ScratchFolder folder;
    const std::string path = folder.File("eval_history");
    std::filesystem::create_symlink("/dev/null", path);
    EvalHistoryFile file(path);
    EXPECT_TRUE(file.Trim().empty());
    // Enough lines to take an ordinary file past its margin even from empty. Were the path then
    // replaced by a trimmed file, the link would be gone.
    for (const std::string& line : Numbered("1+", kKeptEvalLines + kEvalLinesMargin + 1))
        file.Append(line);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

}  // namespace
}  // namespace numora
