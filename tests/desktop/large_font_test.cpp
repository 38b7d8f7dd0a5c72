// With the desktop's font at 16 points, given through the GTK platform theme on a real X server,
// the window's texts and controls grow with it and every text shows whole.
#include "tests/support/clipped_controls.h"
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

using LargeFontTest = WindowTest;

TEST_F(LargeFontTest, TheWindowGrowsWithTheDesktopsFont) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_EQ(QApplication::font().pointSize(), 16) << "no larger font from GTK's settings";
    SetHistoryLines({"2sin(30)+1", "   2"});
    EXPECT_GT(window->font().pointSizeF(), 12);
    EXPECT_GT(Button("enterButton").height(), 28 * 1.4);
    EXPECT_GT(window->width(), 445 * 1.4);
    EXPECT_EQ(ClippedControls(*window).join("; ").toStdString(), "");
}

}  // namespace
}  // namespace numora
