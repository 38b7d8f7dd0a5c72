// The window when the desktop's font is larger than usual: its texts, buttons and layout grow in
// proportion, the option font sizes with them, and every text still shows whole, as with a font
// wider than the design's. At the usual size or below it the window is as designed.
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QStatusBar>

#include "tests/support/clipped_controls.h"
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

class DesktopFontTest : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    // The application font that the desktop gives, at the parameter's point size.
    void SetUp() override {
        QFont font = usual_;
        font.setPointSize(GetParam());
        QApplication::setFont(font);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setFont(usual_);
    }

    // How much the window's 9-point design font has grown.
    qreal Scale() const { return window->font().pointSizeF() / 9; }
    int LineHeight() const { return List().visualRect(List().model()->index(0, 0)).height(); }

    const QFont usual_ = QApplication::font();
};

using LargerFontTest = DesktopFontTest;
using UsualFontTest = DesktopFontTest;

TEST_P(LargerFontTest, TextsButtonsAndLayoutGrowWithItAndShowWhole) {
    SetHistoryLines({"2sin(30)+1", "   2"});
    ASSERT_GT(Scale(), 1.4);
    EXPECT_EQ(window->font().family(), usual_.family());
    EXPECT_GE(window->width(), 445 * Scale() - 1);
    EXPECT_GE(window->height(), 382 * Scale() - 1);

    const struct {
        const char* button;
        int pointSize;
        QSize designed;
    } buttons[] = {
        {"sevenButton", 9, {36, 28}}, {"minusButton", 11, {36, 28}},  {"enterButton", 9, {74, 28}},
        {"backButton", 9, {36, 28}},  {"catalogButton", 9, {60, 28}},
    };
    for (const auto& expected : buttons) {
        SCOPED_TRACE(expected.button);
        const QAbstractButton& button = Button(expected.button);
        EXPECT_DOUBLE_EQ(button.font().pointSizeF(), expected.pointSize * Scale());
        EXPECT_GE(button.width(), expected.designed.width() * Scale() - 1);
        EXPECT_GE(button.height(), expected.designed.height() * Scale() - 1);
    }
    EXPECT_DOUBLE_EQ(window->statusBar()->font().pointSizeF(), 8 * Scale());
    EXPECT_DOUBLE_EQ(Line().font().pointSizeF(), 9 * Scale());
    EXPECT_DOUBLE_EQ(HistoryLineFont(0).pointSizeF(), 8 * Scale());
    EXPECT_DOUBLE_EQ(HistoryLineFont(1).pointSizeF(), 9 * Scale());
    for (int row : {0, 1})
        EXPECT_LE(QFontMetrics(HistoryLineFont(row)).height(), LineHeight()) << row;
    EXPECT_EQ(ClippedControls(*window).join("; ").toStdString(), "");
}

TEST_P(LargerFontTest, TheOptionFontSizesScaleWithIt) {
    CalculatorSettings settings;
    settings.expressionFontSize = 14;
    settings.historyFontSize = 10;
    settings.resultFontSize = 11;
    session->UseSettings(settings);
    SetHistoryLines({"1+1", "   2"});
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(Line().font().pointSizeF(), 14 * Scale());
    EXPECT_DOUBLE_EQ(HistoryLineFont(0).pointSizeF(), 10 * Scale());
    EXPECT_DOUBLE_EQ(HistoryLineFont(1).pointSizeF(), 11 * Scale());
    EXPECT_NEAR(LineHeight(), 16 * Scale(), 0.5);
    EXPECT_EQ(ClippedControls(*window).join("; ").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Points, LargerFontTest, ::testing::Values(16, 20));

// A desktop font whose captions do not fit the designed cells.
class WideFontTest : public WindowTest {
protected:
    void SetUp() override {
        QFont wide = usual_;
        wide.setLetterSpacing(QFont::PercentageSpacing, 250);
        QApplication::setFont(wide);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setFont(usual_);
    }

    const QFont usual_ = QApplication::font();
};

// Whatever face the system gives for the font, its letters spaced this wide need more room than
// the designed cells and panels give; the face is named for the reader of a failure.
TEST_F(WideFontTest, ThePadsCellsAndTheStatusPanelsWidenForTheirTextsWithNothingCut) {
    SCOPED_TRACE("font: " + QFontInfo(window->font()).family().toStdString());
    EXPECT_GT(Button("clearButton").width(), 36);
    EXPECT_EQ(Button("sevenButton").width(), Button("fourButton").width());  // a column stays one
    const QList<QLabel*> panels = window->statusBar()->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    EXPECT_GT(panels[0]->width(), 110);
    EXPECT_GT(panels[1]->width(), 130);
    EXPECT_EQ(ClippedControls(*window).join("; ").toStdString(), "");

    SetLine("1/3", 3);
    Press("enterButton");
    EXPECT_EQ(window->PanelText(2), "ans = 0.3333333333");
    // The window widens once the layouts have asked each other for the room.
    (void)QTest::qWaitFor([&] { return ClippedControls(*window).isEmpty(); });
    EXPECT_EQ(ClippedControls(*window).join("; ").toStdString(), "");
}

TEST_P(UsualFontTest, TheWindowIsAsDesigned) {
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP()
            << "no fonts (Qt's offscreen platform on Windows): every character is a wide box";
    EXPECT_EQ(window->font().pointSizeF(), 9);
    EXPECT_EQ(window->size(), QSize(445, 382));
    EXPECT_EQ(PlaceOf(Button("enterButton")), QRect(156, 328, 74, 28));
}

// Qt's own default and Windows' Segoe UI 9, and Wine's Tahoma 8.
INSTANTIATE_TEST_SUITE_P(Points, UsualFontTest, ::testing::Values(8, 9));

}  // namespace
}  // namespace numora
