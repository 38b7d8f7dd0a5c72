// Under GNOME's dark theme, through the GTK platform theme on a real X server, every text of every
// window reads on what is behind it.
#include "tests/support/every_window.h"
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

using DarkThemeTest = WindowTest;

TEST_F(DarkThemeTest, EveryWindowsTextsRead) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(IsDark(QApplication::palette().color(QPalette::Base))) << "no dark theme";
    SetHistoryLines({"2+3", "   5"});
    EXPECT_EQ(UnreadableTextsOfEveryWindow(*window, *session).join("; ").toStdString(), "");
    EXPECT_EQ(Line().palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));
}

}  // namespace
}  // namespace numora
