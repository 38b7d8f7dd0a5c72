// Every window in each language Numora speaks: no caption or text is cut, at the usual font and at
// a desktop font twice its size. The build runs these tests once more at twice the screen's scale.
#include <QFontDatabase>

#include "tests/support/every_window.h"
#include "tests/support/scoped_ui_language.h"
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

class LanguageLayoutTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (QFontDatabase::families().isEmpty())
            GTEST_SKIP() << "no fonts (Qt's offscreen platform on Windows): every character is a "
                            "wide box";
        if (!language_.active())
            GTEST_SKIP() << "the language is the desktop's own here, not the environment's";
        WindowTest::SetUp();
    }

    QStringList ClippedTexts() { return ClippedTextsOfEveryWindow(*window, *session); }

private:
    ScopedUiLanguage language_{SpeakerOf(QString::fromLatin1(GetParam()))};
};

TEST_P(LanguageLayoutTest, AtTheUsualFontEveryTextShowsWhole) {
    EXPECT_EQ(ClippedTexts().join(u'\n').toStdString(), "");
}

TEST_P(LanguageLayoutTest, AtTwiceTheUsualFontEveryTextShowsWhole) {
    // The window opened at the usual font is closed, and opened anew at the larger one.
    CloseWindow();
    const ScopedApplicationFont larger(QApplication::font().pointSize() * 2);
    OpenWindow();
    EXPECT_EQ(ClippedTexts().join(u'\n').toStdString(), "");

    // And with the window made as small as it goes.
    const QSize smallest = window->minimumSizeHint();
    window->resize(smallest);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == smallest; }));
    EXPECT_EQ(ClippedControls(*window).join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLayoutTest,
                         ::testing::Values("en", "de", "es", "fr", "it", "ja", "pt_BR", "ru",
                                           "zh_CN"),
                         [](const auto& tested) { return std::string(tested.param); });

}  // namespace
}  // namespace numora
