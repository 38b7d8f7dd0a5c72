/*
 * Checks when the menu items that act on a list's row are enabled.
 */
#include "catalog/menu_states.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(RowItemsEnabled, FollowsSelectionAndFocusAndKeepsTheStateOfAnEmptyList) {
    struct Case {
        int rows;
        bool selected, focused, current, expected;
    };
    // With rows present, both selection and focus are needed and the current state is ignored;
    // with none, the current state is handed back.
    const Case cases[] = {
        {3, true, true, false, true},    {3, false, true, true, false},
        {3, true, false, true, false},   {0, false, false, true, true},
        {0, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowItemsEnabled(c.rows, c.selected, c.focused, c.current), c.expected)
            << c.rows << c.selected << c.focused << c.current;
    }
}

}  // namespace
}  // namespace numora
