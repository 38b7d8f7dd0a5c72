#include "settings/history_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numora {
namespace {

// Empty lines, a NUL byte and a line added after a clear each keep their own place.
TEST(HistoryLines, EachLineComesBackAsItWasAdded) {
    const std::vector<std::string> added = {"", "2+3", "", std::string("a\0b", 3), "   5", ""};
    HistoryLines lines;
    lines.push_back("gone");
    lines.clear();
    lines.reserve(2, 3);
    for (const std::string& line : added)
        lines.push_back(line);

    ASSERT_EQ(lines.size(), added.size());
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(lines[i], added[i]) << i;
    EXPECT_EQ(lines, added);
    EXPECT_EQ(lines, HistoryLines(added));
    EXPECT_NE(lines, (HistoryLines{"", "2+3", "", std::string_view("a\0b", 3), "   5"}));
    EXPECT_NE(lines, HistoryLines());
}

}  // namespace
}  // namespace numora
