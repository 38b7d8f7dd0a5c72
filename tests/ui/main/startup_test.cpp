// Start-up: the settings file created with its defaults or read as edited by hand, and applied.
#include <fstream>

#include "settings/ini_file.h"
#include "tests/support/new_line_endings.h"
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

// Checks what a start makes of numora.ini by comparing the panels, fonts, colours and messages of
// a real window with the text of the file. The inherited SetUp has already opened a window in an
// empty folder, so the first-start test only looks at the result. Most other tests go through
// StartWith, which writes the file and then replaces session and window, so that nothing held in
// memory carries over. The last two tests leave that path, one to reload in the running session
// and one to point the settings at a folder that does not exist.
class StartupTest : public WindowTest {
protected:
    // Restarts the program on a settings file of the given text.
    void StartWith(const std::string& settings) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the new session reads it. OpenWindow closes the old window only afterwards, so these
        // tests rely on closing not rewriting the settings.
        std::ofstream(FilePath("numora.ini"), std::ios::binary) << settings;
        messages.clear();
        OpenWindow();
    }
    QColor CommandLineColor() const { return Line().palette().color(QPalette::Text); }
};

TEST_F(StartupTest, AFirstStartWritesTheDefaultsAndShowsThem) {
    EXPECT_EQ(ReadIniFile(FilePath("numora.ini")),
              WithNewLineEndings("[Options]\nAngle=Degree\nDecimals=10\n[Font]\nSize=9\n"
                                 "Color=clBlack\n[History Font]\nSize=8\n[Result Font]\nSize=9\n"));
    EXPECT_EQ(window->PanelText(0), "Angle: Degree");
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 10");
    EXPECT_EQ(window->PanelText(2), "ans = 0");
    EXPECT_TRUE(session->DegreeMode());
    EXPECT_TRUE(messages.empty());
}

TEST_F(StartupTest, TheAngleTextDecidesTheUnitAndIsShownAsItStands) {
    const struct {
        const char* file;
        bool degrees;
        const char* panel;
    } cases[] = {
        {"[Options]\nAngle=Radian\n", false, "Angle: Radian"},
        {"[Options]\nAngle=radian\n", false, "Angle: radian"},  // unknown: radians, as at start
        {"[Options]\nAngle=\n", true, "Angle: "},
        {"[Options]\nDecimals=12\n", true, "Angle: Degree"},
    };
    // An empty Angle and a missing one both give degrees, but only the missing one shows the
    // default text.
    for (const auto& c : cases) {
        StartWith(c.file);
        EXPECT_EQ(session->DegreeMode(), c.degrees) << c.file;
        EXPECT_EQ(window->PanelText(0), c.panel) << c.file;
    }
}

TEST_F(StartupTest, HandEditedValuesReachTheWindow) {
    // 0x0C is hexadecimal for 12, which the quotient below confirms with twelve digits, and clblue
    // shows that colour names match in any case.
    StartWith("[Options]\nDecimals=0x0C\n[Font]\nSize=12\nColor=clblue\n[Result Font]\nSize=11\n");
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 12");
    EXPECT_EQ(Line().font().pointSize(), 12);
    EXPECT_EQ(CommandLineColor(), QColor(Qt::blue));
    SetLine("1/3", 3);
    Press("enterButton");
    // Row 0 is the expression and row 1 its result, and the row height follows the result font: 16
    // for size 11 here, 14 for size 10 below.
    EXPECT_EQ(List().visualRect(List().model()->index(1, 0)).height(), 16);
    EXPECT_EQ(HistoryLines().at(1), "   0.333333333333");

    // $000000FF is red because the lowest byte holds the red part. Row 1 still exists after this
    // restart because closing the window saved the history.
    StartWith("[Options]\nDecimals=abc\n[Font]\nColor=$000000FF\n[Result Font]\nSize=10\n");
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 10");
    EXPECT_EQ(CommandLineColor(), QColor(Qt::red));
    EXPECT_EQ(List().visualRect(List().model()->index(1, 0)).height(), 14);
}

// The error is shown, and the start-up still completes, with black for the command line.
TEST_F(StartupTest, AColourThatNamesNoneIsReportedAndStartUpCompletes) {
    StartWith("[Font]\nSize=11\nColor=Reddish\n");
    EXPECT_EQ(messages, std::vector<ShownMessage>(
                            {{MessageKind::Error, "'Reddish' is not a valid integer value."}}));
    EXPECT_EQ(CommandLineColor(), QColor(Qt::black));
    EXPECT_EQ(Line().font().pointSize(), 11);
    EXPECT_EQ(window->PanelText(0), "Angle: Degree");
    EXPECT_EQ(window->PanelText(2), "ans = 0");
}

// The box, with its own event loop, never runs inside the session's work: when it shows, the
// session has taken the settings whose colour it reports.
TEST_F(StartupTest, ANoticeShowsOnceTheSessionsWorkHasEnded) {
    int sizeWhenShown = 0;
    // This replaces the fixture's sink, so messages collects nothing in this test. Zero stands for
    // "not shown yet".
    SetMessageSink([&](MessageKind, const QString&) {
        sizeWhenShown = session->Settings().expressionFontSize;
    });
    std::ofstream(FilePath("numora.ini"), std::ios::binary) << "[Font]\nSize=11\nColor=Reddish\n";
    session->ReloadSettings();
    // The notice waits in the event queue, so it cannot have shown before qWaitFor runs the event
    // loop. The 11 then seen is the file's size, not the default 9.
    EXPECT_EQ(sizeWhenShown, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sizeWhenShown != 0; }));
    EXPECT_EQ(sizeWhenShown, 11);
}

TEST_F(StartupTest, ASettingsFileThatCannotBeCreatedLeavesTheDefaultsInUse) {
    CloseWindow();
    DataFiles files = Files();
    files.settings = FilePath("no-such-folder/numora.ini");
    // Cleared after the close, so only what the new start reports is counted.
    messages.clear();
    OpenWindowOn(files);
    // Stops the test here on an empty list, which the index below would overrun.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QString::fromStdString("Unable to write to " + files.settings + "."));
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 10");
    EXPECT_TRUE(session->DegreeMode());
}

}  // namespace
}  // namespace numora
