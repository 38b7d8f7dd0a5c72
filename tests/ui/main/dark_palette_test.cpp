// Under a dark palette every text of every window reads on what is behind it, and the command
// line's default black follows the palette's text colour.
#include <QLineEdit>
#include <QStyle>

#include "settings/settings_file.h"
#include "tests/support/every_window.h"
#include "tests/ui/main/window_fixture.h"
#include "ui/catalog/catalog_window.h"

namespace numora {
namespace {

class DarkPaletteTest : public WindowTest {
protected:
    void SetUp() override {
        // Built from a dark grey button face: white text on black fields and grey windows.
        QApplication::setPalette(QPalette(QColor(53, 53, 53)));
        WindowTest::SetUp();
        SetHistoryLines({"2+3", "   5"});
        SelectRow(1);
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(Light());
    }

    static QPalette Light() { return QApplication::style()->standardPalette(); }

    QColor LineTextColor() const { return Line().palette().color(QPalette::Text); }

    // The colour of the picture's most opaque pixel.
    QColor InkOf(const char* button) const {
        const QImage picture =
            Button(button).icon().pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32);
        QColor ink = Qt::transparent;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y).alpha() > ink.alpha())
                    ink = picture.pixelColor(x, y);
            }
        }
        return ink;
    }
};

TEST_F(DarkPaletteTest, EveryWindowsTextsRead) {
    EXPECT_EQ(UnreadableTextsOfEveryWindow(*window, *session).join("; ").toStdString(), "");
    EXPECT_EQ(LineTextColor(), QApplication::palette().color(QPalette::Text));
}

TEST_F(DarkPaletteTest, BlackStandsForTheTextColourOfDarkPalettesOnlyAndOtherColoursStay) {
    CalculatorSettings settings;
    settings.expressionFontColor = "clRed";
    session->UseSettings(settings);
    EXPECT_EQ(LineTextColor(), QColor(Qt::red));
    settings.expressionFontColor = "clBlack";
    session->UseSettings(settings);
    EXPECT_EQ(LineTextColor(), QColor(Qt::white));

    CatalogWindow catalog(window.get());
    auto& result = *catalog.findChild<QLineEdit*>("lowerField");
    QApplication::setPalette(Light());
    QCoreApplication::processEvents();  // the windows take the new palette from posted events
    EXPECT_EQ(LineTextColor(), QColor(Qt::black));
    // The converter's lower field is drawn as the editable field it is.
    EXPECT_EQ(result.palette().color(QPalette::Base), Light().color(QPalette::Base));
    EXPECT_EQ(UnreadableTexts(*window).join("; ").toStdString(), "");
    EXPECT_EQ(UnreadableTexts(catalog).join("; ").toStdString(), "");
    EXPECT_EQ(ReadCalculatorSettings(FilePath("numora.ini"), "Degree").expressionFontColor,
              "clBlack");
}

TEST_F(DarkPaletteTest, ArrowPicturesAreDrawnInTheButtonTextColourAndFollowThePalette) {
    const char* arrows[] = {"backButton", "previousLineButton", "leftButton", "rightButton",
                            "nextLineButton"};
    for (const char* button : arrows) {
        EXPECT_EQ(InkOf(button), QColor(Qt::white)) << button;
    }
    QApplication::setPalette(Light());
    QCoreApplication::processEvents();
    for (const char* button : arrows) {
        EXPECT_EQ(InkOf(button), QColor(Qt::black)) << button;
    }
}

}  // namespace
}  // namespace numora
