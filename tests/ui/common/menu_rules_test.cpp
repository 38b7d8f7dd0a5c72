/*
 * Checks two rules as tables of inputs and expected results, without making a window: whether
 * items that act on a list's row are enabled, and which of a command menu's five flags are set.
 */
#include "ui/common/menu_rules.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(RowItemsEnabled, FollowTheChosenRowAndKeepTheStateOfAnEmptyList) {
    struct Case {
        int rows;
        bool chosen, current, expected;
    };
    // With rows in the list only chosen counts, so {3, false, true} gives false; with none,
    // current comes back unchanged.
    const Case cases[] = {
        {3, true, false, true},
        {3, false, true, false},
        {0, false, true, true},
        {0, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowItemsEnabled(c.rows, c.chosen, c.current), c.expected)
            << c.rows << c.chosen << c.current;
    }
}

TEST(CommandMenuRules, FollowTheSelectionTheClipboardAndTheText) {
    EXPECT_EQ(InitialCommandMenuState(true), (CommandMenuState{false, false, true, true, true}));
    EXPECT_EQ(InitialCommandMenuState(false), (CommandMenuState{false, false, false, true, true}));
    EXPECT_EQ(CommandMenuStateFor(false, true, 0),
              (CommandMenuState{false, false, false, false, false}));
    EXPECT_EQ(CommandMenuStateFor(true, false, 2),
              (CommandMenuState{true, true, true, true, true}));
    // Against the call above with true as its second argument, only the fourth flag differs.
    EXPECT_EQ(CommandMenuStateFor(false, false, 0),
              (CommandMenuState{false, false, false, true, false}));
}

}  // namespace
}  // namespace numora
