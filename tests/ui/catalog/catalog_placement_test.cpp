// Where a new catalog window opens beside the calculator window.
#include "ui/catalog/catalog_placement.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

// Runs CatalogPosition over a table of calculator frames on one 1024 by 768 screen and checks the
// top left corner it returns.
TEST(CatalogPlacement, OpensBesideTheCalculatorOnTheScreenAndCascadesFromTheLast) {
    const QRect screen(0, 0, 1024, 768);
    const QSize frame(305, 480);
    struct Case {
        const char* where;
        QRect calculator;
        std::optional<QPoint> last;
        QPoint expected;
    };
    // A frame of 305 by 480 fits the screen with its corner at most at (719, 288). Without a last
    // position x is the calculator's left plus its width, 272 + 447 = 719, or failing that its
    // left minus 305. The last two rows step 32 right and down from the last corner and are held
    // at that limit.
    const Case cases[] = {
        {"right of it", QRect(100, 50, 447, 410), std::nullopt, QPoint(547, 50)},
        {"just room on the right", QRect(272, 50, 447, 410), std::nullopt, QPoint(719, 50)},
        {"left of it without room", QRect(600, 50, 447, 410), std::nullopt, QPoint(295, 50)},
        {"kept above the bottom", QRect(100, 500, 447, 410), std::nullopt, QPoint(547, 288)},
        {"no room either side", QRect(200, 0, 700, 410), std::nullopt, QPoint(0, 0)},
        {"offset from the last", QRect(100, 50, 447, 410), QPoint(547, 50), QPoint(579, 82)},
        {"offset and kept on", QRect(100, 50, 447, 410), QPoint(719, 288), QPoint(719, 288)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.where);
        const QPoint at = CatalogPosition(test.calculator, frame, screen, test.last);
        EXPECT_EQ(at.x(), test.expected.x());
        EXPECT_EQ(at.y(), test.expected.y());
    }
}

}  // namespace
}  // namespace numora
