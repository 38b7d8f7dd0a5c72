// The calculator window and its catalog window open where the last run left them, on the screen
// there is, and as at a first start where the settings file says nothing readable.
#include <QScreen>
#include <fstream>

#include "settings/window_places.h"
#include "tests/settings/window_places_printer.h"
#include "tests/ui/main/window_fixture.h"
#include "ui/catalog/catalog_window.h"

namespace numora {
namespace {

class WindowPlacesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        firstStart = window->geometry();
    }

    // Starts the calculator anew on a settings file of that text.
    void RestartWith(const std::string& settings) {
        CloseWindow();
        std::ofstream(FilePath("numora.ini"), std::ios::binary) << settings;
        OpenWindow();
    }
    WindowPlaces SavedPlaces() const { return ReadWindowPlaces(FilePath("numora.ini")); }
    static CalculatorPlace PlaceOf(const QRect& rect, bool maximized) {
        return {rect.x(), rect.y(), rect.width(), rect.height(), maximized};
    }

    // Sets the window's client area, as the user's moves and drags do, and waits for it to stand.
    static void PlaceAt(QWidget& shown, const QRect& place) {
        shown.setGeometry(place);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.geometry() == place; }));
    }
    CatalogWindow& OpenCatalog() const {
        Press("catalogButton");
        return *window->findChildren<CatalogWindow*>().last();
    }

    QRect firstStart;
};

// Sizes grow from the first start's, which is at least what the controls need, whatever the fonts.
TEST_F(WindowPlacesTest, AMovedAndResizedWindowOpensAgainWhereItWasLeft) {
    const QRect left(QPoint(60, 50), firstStart.size() + QSize(75, 58));
    PlaceAt(*window, left);
    CloseWindow();
    EXPECT_EQ(SavedPlaces().calculator, PlaceOf(left, false));

    OpenWindow();
    EXPECT_EQ(window->geometry(), left);
    EXPECT_FALSE(window->isMaximized());
}

TEST_F(WindowPlacesTest, AMaximizedWindowOpensMaximizedAndKeepsItsSizeForLater) {
    const QRect normal(QPoint(40, 30), firstStart.size() + QSize(55, 38));
    PlaceAt(*window, normal);
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }));
    CloseWindow();
    EXPECT_EQ(SavedPlaces().calculator, PlaceOf(normal, true));

    OpenWindow();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry(), normal);
    window->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == normal; }));
}

// As after a monitor was unplugged: the window comes onto the screen there is, frame and all, at
// the size it had.
TEST_F(WindowPlacesTest, AWindowLeftOffEveryScreenOpensOnTheScreenThereIs) {
    CloseWindow();
    WriteWindowPlaces(FilePath("numora.ini"),
                      {PlaceOf(QRect(QPoint(5000, -4000), firstStart.size()), false), {}});
    OpenWindow();
    EXPECT_EQ(window->size(), firstStart.size());
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(frame))
        << frame.x() << "," << frame.y();
}

// A settings file of an earlier version, or one whose places were damaged by hand: the window opens
// as at a first start, without a word, and the options still count. Its end writes places that
// read.
TEST_F(WindowPlacesTest, WithoutReadablePlacesTheWindowOpensAsAtAFirstStart) {
    const std::string options = "[Options]\nDecimals=12\n";
    const char* places[] = {
        "",
        "[Window]\nLeft=abc\nTop=50\nWidth=520\nHeight=440\nMaximized=0\n",
        "[Window]\nLeft=60\nTop=50\nWidth=0\nHeight=440\nMaximized=0\n",
        "[Window]\nLeft=60\nTop=50\nWidth=520\nHeight=-440\nMaximized=0\n",
        "[Window]\nLeft=60\nTop=50\nWidth=9999999\nHeight=440\nMaximized=0\n",
        "[Window]\nLeft=60\nTop=50\nWidth=520\nHeight=440\nMaximized=yes\n",
    };
    for (const char* place : places) {
        SCOPED_TRACE(place);
        RestartWith(options + place);
        EXPECT_EQ(window->geometry(), firstStart);
        EXPECT_FALSE(window->isMaximized());
        EXPECT_EQ(window->PanelText(1), "Decimal presicion: 12");
        EXPECT_TRUE(messages.empty());
        CloseWindow();
        EXPECT_EQ(SavedPlaces().calculator, PlaceOf(firstStart, false));
    }
}

// The next catalog window opens where the last one closed, in this run and the next; one still open
// as the calculator closes is the one kept.
TEST_F(WindowPlacesTest, TheCatalogOpensWhereTheLastOneWasLeft) {
    CatalogWindow& first = OpenCatalog();
    const QRect closedAt(QPoint(150, 120), first.size());
    PlaceAt(first, closedAt);
    first.close();
    CatalogWindow& second = OpenCatalog();
    EXPECT_EQ(second.geometry(), closedAt);

    const QRect openAt(QPoint(200, 100), second.size());
    PlaceAt(second, openAt);
    CloseWindow();
    EXPECT_EQ(SavedPlaces().catalog, (CatalogPlace{200, 100}));
    OpenWindow();
    EXPECT_EQ(OpenCatalog().geometry(), openAt);
}

// It goes to the edges it was left beyond, give or take the difference between its frame and the
// calculator's, by which a window manager's frame is reckoned; without fonts (the offscreen
// platform on Windows) it may be taller than the screen, and then stands at its top.
TEST_F(WindowPlacesTest, ACatalogLeftOffEveryScreenOpensOnTheScreenThereIs) {
    RestartWith("[Window]\nCatalogLeft=-3000\nCatalogTop=9000\n");
    const QRect frame = OpenCatalog().frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    const int framesApart = 8;
    EXPECT_TRUE(screen.contains(frame.topLeft()));
    EXPECT_NEAR(frame.left(), screen.left(), framesApart);
    if (frame.height() <= screen.height()) {
        EXPECT_TRUE(screen.contains(frame));
        EXPECT_NEAR(frame.bottom(), screen.bottom(), framesApart);
    }
}

}  // namespace
}  // namespace numora
