// The history kept across runs: saved as it changes and at the end, restored at start-up, and
// written as text for the Text button.
#include <QFile>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "session/data_files.h"
#include "settings/history_files.h"
#include "settings/history_record.h"
#include "tests/ui/main/window_fixture.h"
#include "ui/common/url_opener.h"

namespace numora {
namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HistoryFilesTest : public WindowTest {
protected:
    void Evaluate(const char* expression) {
        SetLine(QString::fromUtf8(expression), 0);
        Press("enterButton");
    }
};

TEST_F(HistoryFilesTest, TheHistoryComesBackAfterARestartAndIsWrittenAsText) {
    Evaluate("1+1");
    Evaluate("2*3");
    Evaluate("3\u00B2");
    OpenWindow();
    const QStringList lines{"1+1", "   2", "2*3", "   6", "3\u00B2", "   9"};
    EXPECT_EQ(HistoryLines(), lines);
    EXPECT_EQ(FileBytes(FilePath("history.txt")),
              "1+1\r\n   2\r\n2*3\r\n   6\r\n3\u00B2\r\n   9\r\n");
    EXPECT_TRUE(messages.empty());
}

// The text copy is written as the window closes, never by a window destroyed without closing.
TEST_F(HistoryFilesTest, TheEndOfTheRunIsTheWindowsCloseNotItsDestruction) {
    Evaluate("1+1");
    window.reset();
    EXPECT_FALSE(std::filesystem::exists(FilePath("history.txt")));
    OpenWindow();
    Press("exitButton");
    EXPECT_EQ(FileBytes(FilePath("history.txt")), "1+1\r\n   2\r\n");
}

// A program that is killed keeps what it had evaluated, and Clear all is kept too.
TEST_F(HistoryFilesTest, EveryChangeOfTheHistoryIsSavedAtOnce) {
    Evaluate("2+3");
    EXPECT_EQ(LoadHistoryFile(FilePath("numora.dat")).lines,
              (std::vector<std::string>{"2+3", "   5"}));
    Press("clearAllButton");
    EXPECT_TRUE(LoadHistoryFile(FilePath("numora.dat")).lines.empty());
}

TEST_F(HistoryFilesTest, AnUnreadableHistoryIsKeptAsideAndNamedInTheError) {
    CloseWindow();
    std::ofstream(FilePath("numora.dat"), std::ios::binary) << "not a history";
    std::ofstream(FilePath("numora.dat.bad"), std::ios::binary) << "an earlier backup";
    messages.clear();
    OpenWindow();

    const std::string backup = FilePath("numora.dat.bad2");
    EXPECT_EQ(messages, std::vector<ShownMessage>(
                            {{MessageKind::Error,
                              QString::fromStdString("Invalid stream format.\n\nThe history file "
                                                     "was kept as " +
                                                     backup + ".")}}));
    EXPECT_EQ(FileBytes(backup), "not a history");
    EXPECT_EQ(FileBytes(FilePath("numora.dat.bad")), "an earlier backup");
    EXPECT_EQ(window->PanelText(1), "Decimal presicion: 10");  // start-up went on

    Evaluate("1+1");  // the list may now replace the bad file
    EXPECT_EQ(LoadHistoryFile(FilePath("numora.dat")).lines,
              (std::vector<std::string>{"1+1", "   2"}));
}

// A sparse file just over the size limit that starts as a history does: it is moved aside whole.
TEST_F(HistoryFilesTest, AHistoryTooLargeToReadIsMovedAsideBeforeAnySave) {
    CloseWindow();
    const std::string path = FilePath("numora.dat");
    SaveHistoryFile(path, {"1+1", "   2"}, 14);
    const uintmax_t size = (uintmax_t{1} << 30) + 4096;
    std::filesystem::resize_file(path, size);
    std::ofstream(path + ".bad", std::ios::binary) << "an earlier backup";
    messages.clear();
    OpenWindow();

    EXPECT_EQ(messages,
              std::vector<ShownMessage>(
                  {{MessageKind::Error,
                    QString::fromStdString("Cannot open file \"" + path +
                                           "\". File too large.\n\nThe history file was kept as " +
                                           path + ".bad2.")}}));
    EXPECT_EQ(std::filesystem::file_size(path + ".bad2"), size);
    Evaluate("2+3");
    CloseWindow();
    EXPECT_EQ(std::filesystem::file_size(path + ".bad2"), size);
    EXPECT_EQ(FileBytes(path + ".bad"), "an earlier backup");
    EXPECT_EQ(LoadHistoryFile(path).lines, (std::vector<std::string>{"2+3", "   5"}));
}

// Lines another program wrote with characters beyond Windows-1252 show as "?"; the file as it was
// is kept once, before the first save.
TEST_F(HistoryFilesTest, AHistoryWithCharactersTheListCannotHoldIsKeptAsTheOriginal) {
    CloseWindow();
    const std::string path = FilePath("numora.dat");
    std::string record = EncodeHistoryRecord({"x", "   1"}, 14);
    const std::string plain = std::string("\x06\x01x", 3);
    const std::string alpha = std::string("\x14\x04\x00\x00\x00\xCE\xB1+1", 9);
    record.replace(record.find(plain), plain.size(), alpha);
    std::ofstream(path, std::ios::binary) << record;
    std::ofstream(path + ".original", std::ios::binary) << "an earlier original";
    messages.clear();
    OpenWindow();

    EXPECT_EQ(HistoryLines(), QStringList({"?+1", "   1"}));
    EXPECT_EQ(messages, std::vector<ShownMessage>(
                            {{MessageKind::Information,
                              QString::fromStdString(
                                  "Some history lines hold characters that Numora cannot show; "
                                  "they are shown as \"?\".\n\nThe original history file was kept "
                                  "as " +
                                  path + ".original2.")}}));
    Evaluate("2+3");
    EXPECT_EQ(FileBytes(path + ".original2"), record);
    EXPECT_EQ(FileBytes(path + ".original"), "an earlier original");

    messages.clear();
    OpenWindow();  // the saved list holds "?" itself: nothing more is lost
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(std::filesystem::exists(path + ".original3"));
}

TEST_F(HistoryFilesTest, TheTextButtonWritesTheTextAndOpensIt) {
    std::vector<QUrl> opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    Press("textButton");
    EXPECT_EQ(FileBytes(FilePath("history.txt")), "");
    Evaluate("4/2");
    Press("textButton");
    SetUrlOpener(previous);

    EXPECT_EQ(FileBytes(FilePath("history.txt")), "4/2\r\n   2\r\n");
    EXPECT_EQ(opened, std::vector<QUrl>(
                          2, QUrl::fromLocalFile(QString::fromStdString(FilePath("history.txt")))));
}

// Started from a folder that holds a history.txt of the user's, the calculator leaves it alone and
// writes its own beside its history file.
TEST_F(HistoryFilesTest, TheTextCopyLiesBesideTheHistoryNeverInTheWorkingFolder) {
    QTemporaryDir working;
    const std::string notes = working.filePath(QStringLiteral("history.txt")).toStdString();
    std::ofstream(notes, std::ios::binary) << "the user's notes";
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    OpenWindowOn(DataFilesFor(folder.filePath(QStringLiteral("numora"))));
    Evaluate("1+1");
    CloseWindow();
    QDir::setCurrent(started);

    EXPECT_EQ(FileBytes(notes), "the user's notes");
    EXPECT_EQ(FileBytes(FilePath("history.txt")), "1+1\r\n   2\r\n");
}

#ifndef _WIN32
// With no xdg-open on the path, and with one that finds no program, the Text button says so and
// names the file, which it has written all the same.
TEST_F(HistoryFilesTest, TheTextButtonSaysWhenNoProgramOpensTheText) {
    QTemporaryDir none, failing;
    const QString xdgOpen = failing.filePath(QStringLiteral("xdg-open"));
    std::ofstream(xdgOpen.toStdString()) << "#!/bin/sh\nexit 3\n";
    QFile::setPermissions(xdgOpen, QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    Evaluate("4/2");
    const ShownMessage said{
        MessageKind::Information,
        QStringLiteral("No program could open the history's text copy. It was written to %1.")
            .arg(QString::fromStdString(FilePath("history.txt")))};
    for (const QTemporaryDir* bin : {&none, &failing}) {
        qputenv("PATH", bin->path().toLocal8Bit());
        messages.clear();
        QFile::remove(QString::fromStdString(FilePath("history.txt")));
        Press("textButton");
        EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.empty(); }));
        EXPECT_EQ(messages, std::vector{said}) << bin->path().toStdString();
        EXPECT_EQ(FileBytes(FilePath("history.txt")), "4/2\r\n   2\r\n");
    }
    qputenv("PATH", path);
}
#endif

TEST_F(HistoryFilesTest, TheTextButtonReportsAFileItCannotCreate) {
    CloseWindow();
    DataFiles files = Files();
    files.historyText = folder.path().toStdString();  // a folder, not a file
    OpenWindowOn(files);
    std::vector<QUrl> opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    Press("textButton");
    SetUrlOpener(previous);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Cannot create file \"")));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace numora
