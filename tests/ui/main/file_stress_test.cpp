// The window's files under stress: writes that fail, a record that claims 2 GB, settings files of
// megabytes of junk and a history line of megabytes. The window says what went wrong, keeps its
// history in memory, leaves the old files whole and goes on working.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "settings/history_files.h"
#include "settings/ini_file.h"
#include "settings/utf8_path.h"
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Names(const QTemporaryDir& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PathFromUtf8(folder.path().toStdString())))
        names.push_back(Utf8FromPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// While it lives, no file of the process may grow past a few bytes: every write fails part way,
// as on a full disk. Windows sets no such limit, and has no /dev/full either.
#ifdef _WIN32
constexpr bool kOnWindows = true;
class TinyFileSizeLimit {
public:
    TinyFileSizeLimit() {}
};
#else
constexpr bool kOnWindows = false;
class TinyFileSizeLimit {
public:
    TinyFileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tiny = saved_;
        tiny.rlim_cur = 16;
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    TinyFileSizeLimit(const TinyFileSizeLimit&) = delete;
    TinyFileSizeLimit& operator=(const TinyFileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif

class FileStressTest : public WindowTest {
protected:
    // Restarts the program with the history or the settings at another path.
    void RestartWith(const DataFiles& files) {
        CloseWindow();
        messages.clear();
        OpenWindowOn(files);
    }
    void RestartWithSettings(const std::string& settings) {
        CloseWindow();
        WriteBytes(FilePath("numora.ini"), settings);
        messages.clear();
        OpenWindow();
    }
    void Evaluate(const char* expression) {
        SetLine(QString::fromUtf8(expression), 0);
        Press("enterButton");
    }
    static ShownMessage ErrorBox(const std::string& text) {
        return {MessageKind::Error, QString::fromStdString(text)};
    }

    // Presses the Options button, acts on the dialog as soon as it shows, and closes it with
    // Cancel, after which the window reads the settings file again.
    void UseOptions(const std::function<void(QWidget& dialog)>& act) {
        PressWithDialog("optionsButton", [&](QWidget& dialog) {
            act(dialog);
            if (dialog.isVisible())
                QTest::mouseClick(dialog.findChild<QPushButton*>("cancel"), Qt::LeftButton);
        });
    }
    static void PressOk(QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    }
};

// A file where a folder should be, a folder where the file should be, and a full device.
TEST_F(FileStressTest, AHistoryThatCannotBeSavedStaysInTheListAndTheErrorSaysWhy) {
    if (kOnWindows)
        GTEST_SKIP() << "its failures are POSIX's: /dev/full, a file taken for a folder";
    WriteBytes(FilePath("plain"), "a file, not a folder");
    fs::create_directory(FilePath("folder"));
    WriteBytes(FilePath("folder/kept"), "kept");
    const struct {
        std::string path;
        std::string readReason;
        std::string writeReason;
    } cases[] = {
        {FilePath("plain/numora.dat"), "Not a directory", "Not a directory"},
        {FilePath("folder"), "Is a directory", "Is a directory"},
        {"/dev/full", "Not a regular file", "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        DataFiles files = Files();
        files.history = c.path;
        RestartWith(files);
        fs::remove(FilePath("history.txt"));
        EXPECT_EQ(messages, std::vector<ShownMessage>({ErrorBox("Cannot open file \"" + c.path +
                                                                "\". " + c.readReason + ".")}));

        messages.clear();
        Evaluate("1+1");
        Evaluate("2*3");
        const ShownMessage cannotSave =
            ErrorBox("Cannot create file \"" + c.path + "\". " + c.writeReason + ".");
        EXPECT_EQ(messages, std::vector<ShownMessage>(2, cannotSave));
        EXPECT_EQ(HistoryLines(), QStringList({"1+1", "   2", "2*3", "   6"}));
        EXPECT_EQ(window->PanelText(2), "ans = 6");

        CloseWindow();  // the end of the program tries once more and leaves the text unwritten
        EXPECT_EQ(messages.size(), 3u);
        EXPECT_EQ(messages.back(), cannotSave);
        EXPECT_FALSE(fs::exists(FilePath("history.txt")));
    }
    EXPECT_EQ(FileBytes(FilePath("plain")), "a file, not a folder");
    EXPECT_EQ(FileBytes(FilePath("folder/kept")), "kept");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(FileStressTest, ASaveThatFailsPartWayLeavesTheSavedHistoryWhole) {
    if (kOnWindows)
        GTEST_SKIP() << "Windows sets no limit on a process's file size to stop a write part way";
    Evaluate("1+1");
    const std::string saved = FileBytes(FilePath("numora.dat"));
    const ShownMessage tooLarge =
        ErrorBox("Cannot create file \"" + FilePath("numora.dat") + "\". File too large.");
    {
        const TinyFileSizeLimit limit;
        Evaluate("2+2");
        Press("clearAllButton");
    }
    EXPECT_EQ(messages, std::vector<ShownMessage>(2, tooLarge));
    EXPECT_EQ(FileBytes(FilePath("numora.dat")), saved);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"numora.dat", "numora.ini"}));

    Evaluate("3+3");  // room again: the next save writes the list as it stands
    EXPECT_EQ(LoadHistoryFile(FilePath("numora.dat")).lines,
              (std::vector<std::string>{"3+3", "   6"}));
}

TEST_F(FileStressTest, ASettingsFileThatCannotBeWrittenKeepsItsValues) {
    if (kOnWindows)
        GTEST_SKIP() << "Windows sets no limit on a process's file size to stop a write part way";
    const std::string settings = "[Options]\nAngle=Radian\nDecimals=12\n";
    RestartWithSettings(settings);
    UseOptions([](QWidget& dialog) {
        const TinyFileSizeLimit limit;
        PressOk(dialog);
    });
    EXPECT_EQ(messages, std::vector<ShownMessage>(
                            {ErrorBox("Unable to write to " + FilePath("numora.ini") + ".")}));
    EXPECT_EQ(FileBytes(FilePath("numora.ini")), settings);
    EXPECT_EQ(window->PanelText(0), "Angle: Radian");
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 12");

    // Read as a file of no values, and never written.
    fs::create_directory(FilePath("folder"));
    for (const std::string& path : {FilePath("folder"), std::string("/dev/full")}) {
        SCOPED_TRACE(path);
        DataFiles files = Files();
        files.settings = path;
        RestartWith(files);
        UseOptions(PressOk);
        EXPECT_EQ(messages,
                  std::vector<ShownMessage>({ErrorBox("Unable to write to " + path + ".")}));
        EXPECT_EQ(window->PanelText(1), "Decimal presicion: 10");
    }
    EXPECT_TRUE(fs::is_empty(FilePath("folder")));
}

// The user marked both files read-only: each OK and each save says so, and leaves them as they
// are with nothing beside them.
TEST_F(FileStressTest, ReadOnlyFilesAreLeftAsTheyAreAndTheErrorSaysSo) {
    Evaluate("1+1");
    const std::string settings = FileBytes(FilePath("numora.ini"));
    const std::string history = FileBytes(FilePath("numora.dat"));
    const std::vector<std::string> names = Names(folder);
    for (const char* name : {"numora.ini", "numora.dat"}) {
        fs::permissions(FilePath(name),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    const ShownMessage cannotSave =
        ErrorBox("Cannot create file \"" + FilePath("numora.dat") + "\". The file is read-only.");
    UseOptions(PressOk);
    EXPECT_EQ(messages,
              std::vector<ShownMessage>({ErrorBox("Unable to write to " + FilePath("numora.ini") +
                                                  ". The file is read-only.")}));
    messages.clear();
    Evaluate("2+2");
    CloseWindow();
    EXPECT_EQ(messages, std::vector<ShownMessage>(2, cannotSave));
    EXPECT_EQ(FileBytes(FilePath("numora.ini")), settings);
    EXPECT_EQ(FileBytes(FilePath("numora.dat")), history);
    EXPECT_EQ(Names(folder), names);
    for (const char* name : {"numora.ini", "numora.dat"})
        fs::permissions(FilePath(name), fs::perms::owner_write, fs::perm_options::add);
}

// Tag 12, a long string, with a length of 2 GB in a file of a few hundred bytes.
TEST_F(FileStressTest, ARecordClaimingTwoGigabytesIsKeptAsideAndTheLinesBeforeItStay) {
    std::string record = EncodeHistoryRecord({"1+1", "   2"}, 14);
    const size_t listEnd = record.find("\x0EParentShowHint") - 1;
    record.insert(listEnd, std::string("\x0C\x00\x00\x00\x80", 5) + "abc");
    CloseWindow();
    WriteBytes(FilePath("numora.dat"), record);
    messages.clear();
    OpenWindow();

    const std::string backup = FilePath("numora.dat.bad");
    EXPECT_EQ(messages,
              std::vector<ShownMessage>({ErrorBox(
                  "Stream read error.\n\nThe history file was kept as " + backup + ".")}));
    EXPECT_EQ(FileBytes(backup), record);
    EXPECT_EQ(HistoryLines(), QStringList({"1+1", "   2"}));
    Evaluate("2+2");  // the new file holds what could be read, and the backup all of the old one
    EXPECT_EQ(LoadHistoryFile(FilePath("numora.dat")).lines,
              (std::vector<std::string>{"1+1", "   2", "2+2", "   4"}));
}

TEST_F(FileStressTest, SettingsOfTenMegabytesOfJunkStartWithTheValuesFoundInThem) {
    std::mt19937 random(7);
    std::string junk(10 << 20, '\0');
    for (char& byte : junk)
        byte = static_cast<char>(random());

    RestartWithSettings(junk + "\n[Options]\nAngle=Radian\r\nDecimals=12\n" + junk);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(window->PanelText(0), "Angle: Radian");
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 12");
    EXPECT_FALSE(session->DegreeMode());

    // Texts of megabytes are cut where the panel and the message show them.
    const std::string longText(10 << 20, 'x');
    RestartWithSettings("[Options]\nAngle=" + longText + "\nDecimals=\0\x01\x02\n[Font]\nColor="s +
                        longText + "\n");
    const std::string cut(2047, 'x');
    EXPECT_EQ(messages,
              std::vector<ShownMessage>({ErrorBox("'" + cut + "' is not a valid integer value.")}));
    EXPECT_EQ(window->PanelText(0), QString::fromStdString("Angle: " + cut));
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 10");
}

// A line no calculator writes: drawing shows what fits, and taking it into the command line is
// refused, as the line cannot hold it whole.
TEST_F(FileStressTest, AHistoryLineOfTenMegabytesLoadsAndIsRefusedByTheCommandLine) {
    CloseWindow();
    SaveHistoryFile(FilePath("numora.dat"), {std::string(10 << 20, '7'), "   1"}, 14);
    messages.clear();
    OpenWindow();
    EXPECT_TRUE(messages.empty());
    List().grab();
    SelectRow(0);
    Press("addButton");
    QCoreApplication::processEvents();
    EXPECT_EQ(Line().text(), "");
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace numora
