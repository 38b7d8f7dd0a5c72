/*
 * Checks the settings on disk: writing the defaults at the first start, reading them into
 * CalculatorSettings, and writing the texts of the options dialog. Each file test works in its own
 * ScratchFolder, puts bytes there, calls the settings functions and compares either the raw file
 * or the values read. Reading falls back to defaults for what is missing or malformed, whereas a
 * failed write raises FileError. The last test derives the file paths from the executable's path
 * and touches no disk.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/errors.h"
#include "settings/file_paths.h"
#include "tests/settings/error_of.h"
#include "tests/settings/scratch_folder.h"
#include "tests/support/new_line_endings.h"

namespace numora {
namespace {

// Compares the six values in the order the dialog's texts have: angle, decimals, then size and
// color from [Font], then the history and result sizes. startWithAnswer is not compared and has
// its own test.
void ExpectSettings(const CalculatorSettings& s, const std::string& angle, int decimals,
                    int expressionSize, const std::string& color, int historySize, int resultSize) {
    EXPECT_EQ(s.angleUnit, angle);
    EXPECT_EQ(s.decimals, decimals);
    EXPECT_EQ(s.expressionFontSize, expressionSize);
    EXPECT_EQ(s.expressionFontColor, color);
    EXPECT_EQ(s.historyFontSize, historySize);
    EXPECT_EQ(s.resultFontSize, resultSize);
}

TEST(SettingsFile, FirstStartWritesTheSixDefaults) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.ini");
    WriteDefaultSettingsIfMissing(path);
    EXPECT_EQ(Contents(path), WithNewLineEndings("[Options]\nAngle=Degree\nDecimals=10\n"
                                                 "[Font]\nSize=9\nColor=clBlack\n"
                                                 "[History Font]\nSize=8\n"
                                                 "[Result Font]\nSize=9\n"));
    // The values read must match those just written, so a fresh file and a missing one mean the
    // same settings.
    ExpectSettings(ReadCalculatorSettings(path, kAngleDefaultAtStartUp), "Degree", 10, 9, "clBlack",
                   8, 9);
}

TEST(SettingsFile, AnExistingFileIsLeftAsItIs) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.ini");
    // An empty file counts as existing: nothing is filled in, and the reader supplies the defaults
    // instead.
    Put(path, "");
    WriteDefaultSettingsIfMissing(path);
    EXPECT_EQ(Contents(path), "");
    ExpectSettings(ReadCalculatorSettings(path, kAngleDefaultAtStartUp), "Degree", 10, 9, "clBlack",
                   8, 9);
}

TEST(SettingsFile, ReadsValuesAsTheyAreAndDefaultsForTheRest) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.ini");
    // Names match in any case, but values keep theirs: radian stays lower case. Decimals 0x0C
    // gives 12, Size=abc falls back to 9, and the absent [History Font] gives 8.
    Put(path,
        "[options]\nangle=radian\ndecimals=0x0C\n[FONT]\nSize=abc\ncolor='clblue'\n"
        "[Result Font]\nSize=40\n");
    ExpectSettings(ReadCalculatorSettings(path, kAngleDefaultAtStartUp), "radian", 12, 9, "clblue",
                   8, 40);
    Put(path, "[Options]\nDecimals=\n");
    // The default angle is the caller's choice: with kAngleDefaultAfterOptions a missing Angle
    // reads as Deg, not Degree. An empty Decimals is no number and gives 10.
    ExpectSettings(ReadCalculatorSettings(path, kAngleDefaultAfterOptions), "Deg", 10, 9, "clBlack",
                   8, 9);
    // A missing file is no error for the reader; it gives the defaults.
    ExpectSettings(ReadCalculatorSettings(folder.File("missing.ini"), kAngleDefaultAtStartUp),
                   "Degree", 10, 9, "clBlack", 8, 9);
}

TEST(SettingsFile, TheDialogsWriteKeepsTheRestOfTheFile) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.ini");
    Put(path, "# mine\r\n[Options]\r\nAngle=Degree\r\n[Other]\r\nKeep=1\r\n");
    // The empty second text is written as it is, giving Decimals= in the file, which reads back as
    // 10 below. startWithAnswer is not set here, and no line for it appears.
    WriteSettingsTexts(path, {"Radian", "", "12", "clSkyBlue", "10", "11"});
    EXPECT_EQ(Contents(path),
              "# mine\r\n[Options]\r\nAngle=Radian\r\nDecimals=\r\n[Other]\r\nKeep=1\r\n"
              "[Font]\r\nSize=12\r\nColor=clSkyBlue\r\n[History Font]\r\nSize=10\r\n"
              "[Result Font]\r\nSize=11\r\n");
    ExpectSettings(ReadCalculatorSettings(path, kAngleDefaultAfterOptions), "Radian", 10, 12,
                   "clSkyBlue", 10, 11);
}

// A file of the first start, or of an older version, has no key for the option: it reads as off.
// The dialog's write adds the key at the end of [Options], every other line left where it was.
TEST(SettingsFile, StartingWithTheAnswerIsOnForANonZeroNumberOnly) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.ini");
    const struct {
        const char* file;
        bool on;
    } cases[] = {
        {"[Options]\nAngle=Degree\n", false},    {"[Options]\nStartWithAns=1\n", true},
        {"[options]\nstartwithans = 2\n", true}, {"[Options]\nStartWithAns=0\n", false},
        {"[Options]\nStartWithAns=\n", false},   {"[Options]\nStartWithAns=yes\n", false},
        {"[Font]\nStartWithAns=1\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Put replaces the whole file, so no case sees the keys of the one before.
        Put(path, c.file);
        EXPECT_EQ(ReadCalculatorSettings(path, kAngleDefaultAtStartUp).startWithAnswer, c.on);
    }

    // The last case's file has to go first, because WriteDefaultSettingsIfMissing leaves an
    // existing file alone.
    std::filesystem::remove(path);
    WriteDefaultSettingsIfMissing(path);
    SettingsTexts texts{"Degree", "10", "9", "clBlack", "8", "9"};
    // Set by name, apart from the six texts listed above. The other texts equal the defaults, so
    // the new line is the one difference in the file.
    texts.startWithAnswer = "1";
    WriteSettingsTexts(path, texts);
    EXPECT_EQ(Contents(path), WithNewLineEndings("[Options]\nAngle=Degree\nDecimals=10\n"
                                                 "StartWithAns=1\n"
                                                 "[Font]\nSize=9\nColor=clBlack\n"
                                                 "[History Font]\nSize=8\n"
                                                 "[Result Font]\nSize=9\n"));
    EXPECT_TRUE(ReadCalculatorSettings(path, kAngleDefaultAtStartUp).startWithAnswer);
}

TEST(SettingsFile, AFileThatCannotBeWrittenRaisesTheError) {
    ScratchFolder folder;
    // The folder gone is not created, neither here nor by the write, so the file cannot be made.
    const std::string inMissingFolder = folder.File("gone/numora.ini");
    EXPECT_EQ(ErrorOf<FileError>([&] { WriteDefaultSettingsIfMissing(inMissingFolder); }),
              "Unable to write to " + inMissingFolder);
    // The path given is the folder itself, which cannot be written as a file.
    EXPECT_EQ(ErrorOf<FileError>([&] { WriteSettingsTexts(folder.Path(), {}); }),
              "Unable to write to " + folder.Path());
}

TEST(FilePaths, BesideTheExecutableWithItsExtensionReplaced) {
    EXPECT_EQ(SettingsFilePath("/opt/numora/numora"), "/opt/numora/numora.ini");
    EXPECT_EQ(HistoryFilePath("/opt/numora/numora"), "/opt/numora/numora.dat");
    // Only a dot in the last part of the path starts an extension: .bin is replaced, while the dot
    // in v1.2 stays.
    EXPECT_EQ(SettingsFilePath("/opt/v1.2/numora.bin"), "/opt/v1.2/numora.ini");
    EXPECT_EQ(HistoryFilePath("C.exe"), "C.dat");
    // The text history has a fixed name and takes just the folder from the executable; without a
    // folder the bare name remains.
    EXPECT_EQ(HistoryTextFilePath("/opt/v1.2/numora.bin"), "/opt/v1.2/history.txt");
    EXPECT_EQ(HistoryTextFilePath("C.exe"), "history.txt");
}

}  // namespace
}  // namespace numora
