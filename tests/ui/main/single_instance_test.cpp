// One window for each set of files, with the built calculator started as a real second process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "session/calculator_session.h"
#include "ui/main/main_window.h"
#include "ui/main/single_instance.h"

namespace numora {
namespace {

// Long enough for a start on a busy machine; a start that works takes a fraction of it.
constexpr int kStartMs = 60000;

// A folder holding a copy of the calculator, whose files lie beside it.
class CalculatorFolder {
public:
    CalculatorFolder() {
        QFile::copy(QStringLiteral(NUMORA_EXECUTABLE), Executable());
        QFile::setPermissions(Executable(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Executable() const { return folder_.filePath(QStringLiteral("numora")); }
    DataFiles Files() const {
        DataFiles files = DataFilesFor(Executable());
        files.historyText = folder_.filePath(QStringLiteral("history.txt")).toStdString();
        return files;
    }
    QString Endpoint() const { return InstanceEndpointFor(Files()).server; }

    // Starts the calculator; the process ends with the test.
    QProcess& Start() {
        auto& process = *processes_.emplace_back(std::make_unique<QProcess>());
        process.setWorkingDirectory(folder_.path());
        process.start(Executable(), {});
        return process;
    }

    ~CalculatorFolder() {
        for (auto& process : processes_) {
            process->kill();
            process->waitForFinished();
        }
    }

private:
    QTemporaryDir folder_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

bool Answers(const QString& endpoint) {
    QLocalSocket socket;
    socket.connectToServer(endpoint);
    return socket.waitForConnected(100);
}

bool EndedWithZero(const QProcess& process) {
    return process.state() == QProcess::NotRunning &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST(SingleInstance, EndpointsDifferByFolderAndAgreeThroughALink) {
#ifdef _WIN32
    GTEST_SKIP() << "QFile::link makes a shortcut on Windows, which no path leads through";
#endif
    QTemporaryDir a, b;
    const auto files = [](const QString& folder) {
        return DataFiles{QDir(folder).filePath(QStringLiteral("numora.ini")).toStdString(), "", ""};
    };
    ASSERT_TRUE(QFile::link(a.path(), b.filePath(QStringLiteral("link"))));
    EXPECT_NE(InstanceEndpointName(files(a.path())), InstanceEndpointName(files(b.path())));
    EXPECT_EQ(InstanceEndpointName(files(a.path())),
              InstanceEndpointName(files(b.filePath(QStringLiteral("link")))));
}

// The first window runs here, minimised behind nothing; the second start is the real program.
TEST(SingleInstance, ASecondStartOnTheSameFilesBringsTheWindowToTheFrontAndEnds) {
    CalculatorFolder folder;
    SingleInstance instance(folder.Files());
    ASSERT_TRUE(instance.Claim());
    CalculatorSession session(folder.Files());
    CalculatorWindow window(session);
    session.Load();
    instance.BringsToFront(window);
    window.show();
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());

    QProcess& second = folder.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, kStartMs));
    EXPECT_TRUE(EndedWithZero(second)) << second.readAllStandardError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

TEST(SingleInstance, AKilledWindowLeavesNoObstacleToTheNextStart) {
    CalculatorFolder folder;
    QProcess& killed = folder.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Answers(folder.Endpoint()); }, kStartMs));
    killed.kill();  // SIGKILL: the window cannot clean up
    ASSERT_TRUE(QTest::qWaitFor([&] { return killed.state() == QProcess::NotRunning; }));
    ASSERT_FALSE(Answers(folder.Endpoint()));
#ifndef _WIN32
    ASSERT_TRUE(
        QFile::exists(folder.Endpoint()));  // a socket outlives its process; a pipe does not
#endif

    QProcess& next = folder.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Answers(folder.Endpoint()); }, kStartMs));
    EXPECT_EQ(next.state(), QProcess::Running);
    QProcess& another = folder.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return another.state() == QProcess::NotRunning; }, kStartMs));
    EXPECT_TRUE(EndedWithZero(another));
    EXPECT_EQ(next.state(), QProcess::Running);
}

TEST(SingleInstance, WindowsOnDifferentFoldersRunSideBySide) {
    CalculatorFolder first, second;
    QProcess& one = first.Start();
    QProcess& other = second.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Answers(first.Endpoint()); }, kStartMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Answers(second.Endpoint()); }, kStartMs));
    EXPECT_EQ(one.state(), QProcess::Running);
    EXPECT_EQ(other.state(), QProcess::Running);
}

}  // namespace
}  // namespace numora
