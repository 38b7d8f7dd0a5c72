// The session without a window: loading its files, the Enter command's evaluation into the answer
// and the history, the settings it reads, and the saves with what they report.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "session/calculator_session.h"
#include "session/history_model.h"
#include "settings/history_files.h"
#include "settings/settings_file.h"
#include "tests/session/notice_list.h"
#include "tests/support/new_line_endings.h"

namespace numora {
namespace {

using Outcome = Evaluation::Outcome;

class CalculatorSessionTest : public ::testing::Test {
protected:
    std::string FilePath(const char* name) const {
        return folder_.filePath(QLatin1String(name)).toStdString();
    }
    DataFiles Files() const {
        return {FilePath("numora.ini"), FilePath("numora.dat"), FilePath("history.txt")};
    }
    std::string FileBytes(const char* name) const {
        std::ifstream in(FilePath(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteSettings(const std::string& text) const {
        std::ofstream(FilePath("numora.ini"), std::ios::binary) << text;
    }
    HistoryLines SavedLines() const { return LoadHistoryFile(FilePath("numora.dat")).lines; }

    QTemporaryDir folder_;
    CalculatorSession session{Files()};
    NoticeList notices{session};
};

TEST_F(CalculatorSessionTest, NothingIsReadBeforeLoadWhichShowsTheDefaultsOfAFirstStart) {
    QSignalSpy settingsChanged(&session, &CalculatorSession::SettingsChanged);
    QSignalSpy answerChanged(&session, &CalculatorSession::AnswerChanged);
    EXPECT_FALSE(std::filesystem::exists(FilePath("numora.ini")));

    session.Load();
    EXPECT_TRUE(std::filesystem::exists(FilePath("numora.ini")));
    EXPECT_EQ(session.Settings().angleUnit, "Degree");
    EXPECT_EQ(session.Settings().decimals, 10);
    EXPECT_TRUE(session.DegreeMode());
    EXPECT_EQ(session.CommandLineColor(), 0u);
    EXPECT_EQ(session.Answer(), 0.0L);
    EXPECT_EQ(session.History().rowCount(), 0);
    EXPECT_EQ(settingsChanged.count(), 1);
    EXPECT_EQ(answerChanged.count(), 1);
    EXPECT_TRUE(notices.empty());
}

TEST_F(CalculatorSessionTest, AValueBecomesTheAnswerAndItsPairIsSavedAtOnce) {
    session.Load();
    QSignalSpy answerChanged(&session, &CalculatorSession::AnswerChanged);
    const Evaluation evaluation = session.Evaluate("2sin(30)+1");
    EXPECT_EQ(evaluation.outcome, Outcome::Value);
    EXPECT_EQ(session.Answer(), 2.0L);
    EXPECT_EQ(session.Evaluate("  ANS*3 ").expression, "ans*3");
    EXPECT_EQ(session.Answer(), 6.0L);

    const HistoryLines lines = {"2sin(30)+1", "   2", "ans*3", "   6"};
    EXPECT_EQ(session.History().Lines(), lines);
    EXPECT_EQ(SavedLines(), lines);
    EXPECT_EQ(answerChanged.count(), 2);
    EXPECT_TRUE(notices.empty());
}

// What each line holds is told by the line, not by its place: a history that does not alternate
// keeps every line's kind, and a result gives back its bare number.
TEST_F(CalculatorSessionTest, EachHistoryLineSaysWhetherItIsAnExpressionOrAResult) {
    session.History().SetLines({"   7", "1+1", "  3"});
    session.Evaluate("1/4");
    const struct {
        HistoryLineKind kind;
        const char* content;
    } rows[] = {
        {HistoryLineKind::Result, "7"},     {HistoryLineKind::Expression, "1+1"},
        {HistoryLineKind::Expression, "3"}, {HistoryLineKind::Expression, "1/4"},
        {HistoryLineKind::Result, "0.25"},
    };
    ASSERT_EQ(session.History().rowCount(), static_cast<int>(std::size(rows)));
    for (int row = 0; row < session.History().rowCount(); ++row) {
        const QModelIndex index = session.History().index(row);
        EXPECT_EQ(index.data(HistoryModel::KindRole).value<HistoryLineKind>(), rows[row].kind)
            << row;
        EXPECT_EQ(index.data(HistoryModel::ContentRole).toString(), rows[row].content) << row;
    }
    EXPECT_EQ(session.AnswerText(), "0.25");
}

TEST_F(CalculatorSessionTest, WhatGivesNoValueLeavesTheAnswerAndTheHistoryAsTheyWere) {
    session.Load();
    session.Evaluate("5");
    const struct {
        const char* typed;
        Outcome outcome;
        const char* message;
    } cases[] = {
        {"(1+2", Outcome::Unbalanced, "Error de sintaxis."},
        {"1..2", Outcome::ConversionFailed, "Error de sintaxis."},
        {"1/0", Outcome::ArithmeticFailed, "Floating point division by zero."},
        {"   ", Outcome::Empty, ""},
    };
    QSignalSpy answerChanged(&session, &CalculatorSession::AnswerChanged);
    for (const auto& c : cases) {
        const Evaluation evaluation = session.Evaluate(c.typed);
        EXPECT_EQ(evaluation.outcome, c.outcome) << c.typed;
        EXPECT_EQ(MessageText(evaluation.message), c.message) << c.typed;
    }
    EXPECT_EQ(session.Answer(), 5.0L);
    EXPECT_EQ(session.History().Lines(), HistoryLines({"5", "   5"}));
    EXPECT_EQ(SavedLines(), HistoryLines({"5", "   5"}));
    EXPECT_EQ(answerChanged.count(), 0);
    EXPECT_TRUE(notices.empty());
}

TEST_F(CalculatorSessionTest, TheSettingsReadDecideTheEvaluationAndTheColour) {
    WriteSettings("[Options]\nAngle=Radian\nDecimals=12\n[Font]\nColor=clblue\n");
    session.Load();
    EXPECT_FALSE(session.DegreeMode());
    EXPECT_EQ(session.CommandLineColor(), 0xFF0000u);
    session.Evaluate("sin(pi/2)");
    session.Evaluate("1/3");
    EXPECT_EQ(session.History().Lines(),
              HistoryLines({"sin(pi/2)", "   1", "1/3", "   0.333333333333"}));

    // A colour text that names no colour is reported; the rest is taken all the same.
    QSignalSpy settingsChanged(&session, &CalculatorSession::SettingsChanged);
    CalculatorSettings settings;
    settings.expressionFontColor = "Reddish";
    settings.decimals = 6;
    session.UseSettings(settings);
    EXPECT_EQ(notices, std::vector<Notice>(
                           {{Notice::Kind::Error, "'Reddish' is not a valid integer value."}}));
    EXPECT_EQ(session.CommandLineColor(), 0u);
    EXPECT_EQ(session.Settings().decimals, 6);
    EXPECT_TRUE(session.DegreeMode());
    EXPECT_EQ(settingsChanged.count(), 1);
}

// The file and the options dialog keep what the file holds.
TEST_F(CalculatorSessionTest, FontSizesOutsideTheOptionsRangesAreTakenAtTheNearestEnd) {
    WriteSettings("[Font]\nSize=2000\n[History Font]\nSize=-5\n[Result Font]\nSize=10\n");
    session.Load();
    EXPECT_EQ(session.Settings().expressionFontSize, 14);
    EXPECT_EQ(session.Settings().historyFontSize, 8);
    EXPECT_EQ(session.Settings().resultFontSize, 10);
    EXPECT_EQ(session.OptionsInFile().expressionFontSize, 2000);
}

// After the options dialog a missing angle reads "Deg", which leaves the mode as it was.
TEST_F(CalculatorSessionTest, TheSettingsReadAgainTakeWhatTheFileHoldsThen) {
    WriteSettings("[Options]\nAngle=Radian\n");
    session.Load();
    WriteSettings("[Options]\nDecimals=40\n");
    session.ReloadSettings();
    EXPECT_EQ(session.Settings().angleUnit, "Deg");
    EXPECT_FALSE(session.DegreeMode());
    EXPECT_EQ(session.Settings().decimals, 40);
}

// The options dialog shows the file as it stands, a missing angle read as at the start; showing
// it takes nothing into use.
TEST_F(CalculatorSessionTest, TheOptionsShownAreWhatTheFileHoldsNow) {
    WriteSettings("[Options]\nAngle=Radian\n");
    session.Load();
    WriteSettings("[Options]\nDecimals=12\n[Font]\nColor=clNavy\n");
    const CalculatorSettings shown = session.OptionsInFile();
    EXPECT_EQ(shown.angleUnit, "Degree");
    EXPECT_EQ(shown.decimals, 12);
    EXPECT_EQ(shown.expressionFontColor, "clNavy");
    EXPECT_EQ(session.Settings().angleUnit, "Radian");
    EXPECT_EQ(session.Settings().decimals, 10);
}

// The texts are written as they stand; the settings are then what the file reads, an empty text
// as its default.
TEST_F(CalculatorSessionTest, SavedOptionsAreWrittenAndTakenIntoUse) {
    session.Load();
    QSignalSpy settingsChanged(&session, &CalculatorSession::SettingsChanged);
    const SettingsTexts options{.angleUnit = "Radian",
                                .decimals = "",
                                .expressionFontSize = "12",
                                .expressionFontColor = "clRed",
                                .historyFontSize = "10",
                                .resultFontSize = "11",
                                .startWithAnswer = "1"};
    EXPECT_EQ(session.SaveOptions(options), std::nullopt);

    EXPECT_EQ(FileBytes("numora.ini"),
              WithNewLineEndings("[Options]\nAngle=Radian\nDecimals=\nStartWithAns=1\n"
                                 "[Font]\nSize=12\nColor=clRed\n"
                                 "[History Font]\nSize=10\n[Result Font]\nSize=11\n"));
    EXPECT_EQ(settingsChanged.count(), 1);
    EXPECT_FALSE(session.DegreeMode());
    EXPECT_EQ(session.Settings().decimals, 10);
    EXPECT_EQ(session.Settings().expressionFontSize, 12);
    EXPECT_EQ(session.Settings().resultFontSize, 11);
    EXPECT_TRUE(session.Settings().startWithAnswer);
    EXPECT_EQ(session.CommandLineColor(), 0x0000FFu);
    EXPECT_TRUE(notices.empty());
}

// A failed write is returned, not noticed, for the dialog to show over itself.
TEST_F(CalculatorSessionTest, OptionsThatCannotBeWrittenLeaveTheSettingsAsTheyWere) {
    WriteSettings("[Options]\nAngle=Radian\nDecimals=12\n");
    session.Load();
    std::filesystem::remove(FilePath("numora.ini"));
    std::filesystem::create_directory(FilePath("numora.ini"));  // a folder in the file's place
    QSignalSpy settingsChanged(&session, &CalculatorSession::SettingsChanged);

    const std::optional<Notice> failed =
        session.SaveOptions({"Degree", "6", "9", "clBlack", "8", "9"});
    EXPECT_EQ(failed,
              (Notice{Notice::Kind::Error, QString::fromStdString("Unable to write to " +
                                                                  FilePath("numora.ini") + ".")}));
    EXPECT_EQ(settingsChanged.count(), 0);
    EXPECT_FALSE(session.DegreeMode());
    EXPECT_EQ(session.Settings().decimals, 12);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(std::filesystem::is_empty(FilePath("numora.ini")));
}

// The windows' places come from the settings file at Load, and go back into it at the end among
// the options as they stand.
TEST_F(CalculatorSessionTest, WindowPlacesAreReadAtLoadAndWrittenAtTheEnd) {
    WriteSettings("[Options]\nDecimals=12\n[Window]\nCatalogLeft=660\nCatalogTop=80\n");
    session.Load();
    EXPECT_EQ(session.Places(), (WindowPlaces{std::nullopt, CatalogPlace{660, 80}}));
    session.KeepCalculatorPlace({120, -8, 520, 440, true});
    EXPECT_EQ(session.SaveAtEnd(), std::nullopt);
    EXPECT_EQ(FileBytes("numora.ini"),
              "[Options]\nDecimals=12\n[Window]\nCatalogLeft=660\nCatalogTop=80\nLeft=120\n"
              "Top=-8\nWidth=520\nHeight=440\nMaximized=1\n");
}

// Where a window stood is no reason for a message: a settings file that cannot take the places
// says nothing, and the history is saved all the same.
TEST_F(CalculatorSessionTest, PlacesThatCannotBeWrittenAreLeftUntold) {
    session.Load();
    session.Evaluate("1+1");
    std::filesystem::remove(FilePath("numora.ini"));
    std::filesystem::create_directory(FilePath("numora.ini"));
    session.KeepCalculatorPlace({120, 80, 520, 440, false});
    EXPECT_EQ(session.SaveAtEnd(), std::nullopt);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(SavedLines(), (HistoryLines{"1+1", "   2"}));
}

TEST_F(CalculatorSessionTest, ClearingTheHistorySavesItAndKeepsTheAnswer) {
    session.Load();
    session.Evaluate("6*7");
    session.ClearHistory();
    EXPECT_EQ(session.History().rowCount(), 0);
    EXPECT_TRUE(SavedLines().empty());
    EXPECT_EQ(session.Answer(), 42.0L);
}

// The cleared lines come back, saved, until the next value is evaluated; a failed evaluation
// changes no line and keeps them.
TEST_F(CalculatorSessionTest, ClearedLinesComeBackUntilTheNextValue) {
    session.Load();
    session.Evaluate("6*7");
    EXPECT_FALSE(session.CanRestoreClearedHistory());
    session.ClearHistory();
    session.Evaluate("1/0");
    ASSERT_TRUE(session.CanRestoreClearedHistory());
    session.RestoreClearedHistory();
    EXPECT_EQ(session.History().Lines(), HistoryLines({"6*7", "   42"}));
    EXPECT_EQ(SavedLines(), HistoryLines({"6*7", "   42"}));
    EXPECT_FALSE(session.CanRestoreClearedHistory());

    session.ClearHistory();
    session.ClearHistory();
    ASSERT_TRUE(session.CanRestoreClearedHistory());
    session.RestoreClearedHistory();
    EXPECT_EQ(SavedLines(), HistoryLines({"6*7", "   42"}));

    session.ClearHistory();
    session.Evaluate("1+1");
    EXPECT_FALSE(session.CanRestoreClearedHistory());
    session.RestoreClearedHistory();
    EXPECT_EQ(session.History().Lines(), HistoryLines({"1+1", "   2"}));
}

TEST_F(CalculatorSessionTest, TheEndSavesTheHistoryAndThenItsText) {
    session.Load();
    session.Evaluate("2\xB2");
    EXPECT_EQ(session.SaveAtEnd(), std::nullopt);
    EXPECT_EQ(SavedLines(), HistoryLines({"2\xB2", "   4"}));
    EXPECT_EQ(FileBytes("history.txt"), "2\u00B2\r\n   4\r\n");
    EXPECT_TRUE(notices.empty());
}

// The end returns its failure for the window to show while it may; the text is then not written.
// The Text button's failure is noticed.
TEST_F(CalculatorSessionTest, SavesThatFailSayWhy) {
    DataFiles files = Files();
    files.history = folder_.path().toStdString();  // a folder, not a file
    files.historyText = files.history;
    CalculatorSession failing(files);
    const NoticeList given(failing);
    failing.Load();
    ASSERT_EQ(given.size(), 1u);  // the history cannot be read either

    const std::optional<Notice> atEnd = failing.SaveAtEnd();
    ASSERT_TRUE(atEnd.has_value());
    EXPECT_EQ(atEnd->kind, Notice::Kind::Error);
    EXPECT_TRUE(atEnd->text.startsWith(
        QString::fromStdString("Cannot create file \"" + files.history + "\". ")));
    EXPECT_EQ(given.size(), 1u);

    EXPECT_FALSE(failing.SaveHistoryText());
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given.back(), *atEnd);
}

}  // namespace
}  // namespace numora
