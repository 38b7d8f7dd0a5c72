// Where the session's files lie: beside the executable, or in the user's folder when the
// executable's folder cannot be written, with the options left beside the executable read there.
#include <gtest/gtest.h>
#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#endif
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "session/calculator_session.h"
#include "session/data_files.h"
#include "session/history_model.h"
#include "settings/history_files.h"
#include "tests/session/notice_list.h"

namespace numora {
namespace {

constexpr char kOptions[] = "[Options]\r\nAngle=Radian\r\nDecimals=12\r\n";
const HistoryLines kHistory = {"1+1", "   2"};

// As the system writes paths: with backslashes on Windows.
std::string PathIn(const QTemporaryDir& folder, const char* name) {
    return QDir::toNativeSeparators(folder.filePath(QLatin1String(name))).toStdString();
}

std::string Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(missing)";
}

void Put(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(DataFiles, AWritableFolderKeepsTheFilesBesideTheExecutable) {
    QTemporaryDir install, user;
    const DataFiles files = ChooseDataFiles(install.filePath(QStringLiteral("numora")), true,
                                            user.filePath(QStringLiteral("Numora")));
    EXPECT_EQ(files.settings, PathIn(install, "numora.ini"));
    EXPECT_EQ(files.history, PathIn(install, "numora.dat"));
    EXPECT_EQ(files.historyText, PathIn(install, "history.txt"));
    EXPECT_FALSE(QDir(user.filePath(QStringLiteral("Numora"))).exists());
}

// The user's folder takes the options that lie beside the executable once, an administrator's
// defaults; after that it keeps its own. A history there is someone else's and is never taken.
TEST(DataFiles, AnUnwritableFolderLeavesOnlyItsOptionsToTheUsersFolder) {
    QTemporaryDir install, user;
    Put(PathIn(install, "numora.ini"), kOptions);
    Put(PathIn(install, "numora.dat"), "another user's history");
    const QString executable = install.filePath(QStringLiteral("numora"));
    const QString userFolder = user.filePath(QStringLiteral("Numora"));

    const DataFiles files = ChooseDataFiles(executable, false, userFolder);
    EXPECT_EQ(files.settings, PathIn(user, "Numora/numora.ini"));
    EXPECT_EQ(files.history, PathIn(user, "Numora/numora.dat"));
    EXPECT_EQ(files.historyText, PathIn(user, "Numora/history.txt"));
    EXPECT_EQ(Bytes(files.settings), kOptions);
    EXPECT_EQ(Bytes(files.history), "(missing)");

    Put(files.settings, "[Options]\r\nAngle=Degree\r\n");
    ChooseDataFiles(executable, false, userFolder);
    EXPECT_EQ(Bytes(files.settings), "[Options]\r\nAngle=Degree\r\n");
    EXPECT_EQ(Bytes(files.history), "(missing)");

    QTemporaryDir empty;
    const DataFiles none =
        ChooseDataFiles(empty.filePath(QStringLiteral("numora")), false, userFolder + "2");
    EXPECT_EQ(Bytes(none.settings), "(missing)");
    EXPECT_EQ(Bytes(none.history), "(missing)");
}

// The program and the marker the install step leaves, as they lie in an installed folder: in bin/
// beside share/ on Linux, together at the top of the folder on Windows.
#ifdef _WIN32
constexpr char kInstalledProgram[] = "numora.exe";
#else
constexpr char kInstalledProgram[] = "bin/numora";
#endif
constexpr char kInstallMarker[] = "share/numora/installed";

// An installed calculator, also run by an account that may write into its folder (root, an
// administrator), writes nothing there: the next user would take its options. Without the marker,
// as in a build folder, the same layout is a portable copy that keeps its files beside itself.
TEST(DataFiles, AnInstalledCopyKeepsTheFilesInTheUsersFolderAnAccountThatMayWriteThereToo) {
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "installed" : "portable");
        QTemporaryDir prefix;
        const QString program = prefix.filePath(QLatin1String(kInstalledProgram));
        const QString programFolder = QFileInfo(program).absolutePath();
        ASSERT_TRUE(QDir().mkpath(programFolder));
        Put(program.toStdString(), "program");
        if (installed) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(prefix.filePath(kInstallMarker)).path()));
            Put(prefix.filePath(kInstallMarker).toStdString(), "marker");
        }
        QStandardPaths::setTestModeEnabled(true);  // the user's folder is one of the tests' own
        const DataFiles files = DataFilesFor(program);
        QStandardPaths::setTestModeEnabled(false);
        CalculatorSession session(files);
        session.Load();
        session.Evaluate("1+1");
        EXPECT_FALSE(session.SaveAtEnd());

        for (const char* name : {"numora.ini", "numora.dat", "history.txt"})
            EXPECT_EQ(QFileInfo::exists(QDir(programFolder).filePath(name)), !installed) << name;
        const QString userFolder = QFileInfo(QString::fromStdString(files.history)).path();
        if (installed && userFolder.contains(QLatin1String("qttest")))
            QDir(userFolder).removeRecursively();
    }
}

// With no home folder known, Qt's folders begin at the root: nothing is made there, and the
// files are only named.
TEST(DataFiles, NoFolderIsMadeAtTheRoot) {
    QTemporaryDir install;
    const QString top =
        QDir::rootPath() + QStringLiteral(".numora-test-") + QFileInfo(install.path()).fileName();
    const DataFiles files = ChooseDataFiles(install.filePath(QStringLiteral("numora")), false,
                                            top + QStringLiteral("/Numora"));
    EXPECT_FALSE(QFileInfo::exists(top));
    QDir(top).removeRecursively();
    EXPECT_EQ(files.settings, QDir::toNativeSeparators(top + "/Numora/numora.ini").toStdString());
}

#ifndef _WIN32
// Services, cron jobs and sudo may start the calculator without HOME; Qt would then put the
// user's folder at the root.
TEST(DataFiles, WithoutHomeTheUsersFolderIsInTheHomeFolderOfTheUsersEntry) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    SetHomeFolderForQt();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    qputenv("HOME", home);
    if (!configHome.isNull())
        qputenv("XDG_CONFIG_HOME", configHome);
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(folder,
              QFile::decodeName(entry->pw_dir) + "/.config/" + QCoreApplication::applicationName());
}
#endif

// A real read-only file system holding the install, in a mount namespace of this test's own.
class ReadOnlyInstallTest : public ::testing::Test {
protected:
#ifdef __linux__
    void SetUp() override {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", Install().c_str(), "tmpfs", 0, "size=1m") != 0) {
            GTEST_SKIP() << "no mount namespace here: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_)
            ::umount(Install().c_str());
    }
    void MakeReadOnly() const {
        ASSERT_EQ(::mount(nullptr, Install().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }
#else
    void SetUp() override {
        GTEST_SKIP() << "mount namespaces are Linux's; on Windows the installer's test runs the "
                        "program from a folder the user cannot write";
    }
    void MakeReadOnly() const {}
#endif

    std::string Install() const {
        return install_.path().toStdString();
    }

    QTemporaryDir install_;
    bool mounted_ = false;
};

TEST_F(ReadOnlyInstallTest, TheOptionsBesideTheExecutableAreReadAndItsHistoryIsNot) {
    Put(Install() + "/numora.ini", kOptions);
    SaveHistoryFile(Install() + "/numora.dat", kHistory, 14);
    MakeReadOnly();
    QTemporaryDir config;
    const bool hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const DataFiles files = DataFilesFor(install_.filePath(QStringLiteral("numora")));
    if (hadConfigHome) {
        qputenv("XDG_CONFIG_HOME", configHome);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_TRUE(
        QString::fromStdString(files.settings).startsWith(QDir::toNativeSeparators(config.path())));
    CalculatorSession session(files);
    const NoticeList notices(session);
    session.Load();
    EXPECT_EQ(session.Settings().angleUnit, "Radian");
    EXPECT_EQ(session.Settings().decimals, 12);
    EXPECT_EQ(session.History().rowCount(), 0);
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace numora
