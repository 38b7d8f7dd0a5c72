// Where a window that stood somewhere goes on the screens there are now.
#include "ui/common/screen_placement.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

// A laptop's screen with a panel at its top, and a taller monitor to its right.
const QRect kLaptop(0, 32, 1366, 736);
// Begins at x 1366, where the laptop's area ends, so one window can straddle both screens.
const QRect kMonitor(1366, 0, 1920, 1080);
// Left, top, right and bottom. The saved rectangles leave this frame out, so on the laptop the
// least y is 32 + 30 = 62 and the least x is 0 + 1 = 1.
const QMargins kFrame(1, 30, 1, 1);

TEST(PlacedOnScreens, KeepsAWindowWhereItFitsAndMovesItOntoTheScreenThatHoldsMostOfIt) {
    struct Case {
        const char* where;
        QRect saved;
        std::vector<QRect> screens;
        QRect expected;
    };
    const std::vector<QRect> both = {kLaptop, kMonitor};
    const std::vector<QRect> laptop = {kLaptop};
    // The larger overlap picks the screen: x 1200 to 1645 has 166 columns on the laptop and 279 on
    // the monitor, so the window moves to 1366 + 1 = 1367. Pushed in from the right it lands at
    // 1366 - 1 - 445 = 920, from below at 768 - 1 - 382 = 385. A window too large shrinks to 1364
    // by 705, the screen less the frame.
    const Case cases[] = {
        {"on the laptop", QRect(100, 200, 445, 382), both, QRect(100, 200, 445, 382)},
        {"on the monitor", QRect(2000, 31, 445, 382), both, QRect(2000, 31, 445, 382)},
        {"across the edge, mostly on the monitor", QRect(1200, 300, 445, 382), both,
         QRect(1367, 300, 445, 382)},
        {"across the edge, mostly on the laptop", QRect(1000, 300, 445, 382), both,
         QRect(920, 300, 445, 382)},
        {"its title bar under the laptop's panel", QRect(100, 40, 445, 382), both,
         QRect(100, 62, 445, 382)},
        {"below the laptop, beside the monitor", QRect(200, 900, 445, 382), both,
         QRect(200, 385, 445, 382)},
        {"on a monitor unplugged since", QRect(2000, 600, 445, 382), laptop,
         QRect(920, 385, 445, 382)},
        {"far left of every screen", QRect(-5000, 100, 445, 382), both, QRect(1, 100, 445, 382)},
        {"larger than the screen left", QRect(1400, 10, 1900, 1060), laptop,
         QRect(1, 62, 1364, 705)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.where);
        EXPECT_EQ(PlacedOnScreens(test.saved, kFrame, test.screens), test.expected);
    }
}

// An empty list of screens gives an empty optional, not the saved rectangle.
TEST(PlacedOnScreens, PlacesNothingWithoutAScreen) {
    EXPECT_EQ(PlacedOnScreens(QRect(100, 200, 445, 382), kFrame, {}), std::nullopt);
}

}  // namespace
}  // namespace numora
