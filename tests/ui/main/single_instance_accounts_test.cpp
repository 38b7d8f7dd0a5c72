// Another account on the same machine cannot keep the user's calculator from starting, whatever it
// makes where the calculator looks for the running window: the built calculator runs as one
// account made for the test while a process of a second one squats. Making accounts needs root.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/main/single_instance.h"

namespace numora {
namespace {

// Long enough for a start on a busy machine; a start that works takes a fraction of it.
constexpr int kStartMs = 60000;

// An account made with useradd for the test, without a home folder, and removed afterwards; the
// test kills the account's processes before.
class Account {
public:
    explicit Account(const QString& name) : name_(name) {
        added_ = QProcess::execute(QStringLiteral("useradd"),
                                   {QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                                    QStringLiteral("/usr/sbin/nologin"), name}) == 0;
        if (const passwd* entry = added_ ? ::getpwnam(name.toLocal8Bit().constData()) : nullptr) {
            uid_ = entry->pw_uid;
            gid_ = entry->pw_gid;
        }
    }
    ~Account() {
        if (added_)
            QProcess::execute(QStringLiteral("userdel"), {name_});
    }

    bool made() const { return uid_ != 0; }
    uid_t uid() const { return uid_; }

    void Owns(const QString& path, mode_t mode) const {
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), uid_, gid_), 0);
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
    }

    // In a child process, between fork and exec: takes this account's identity, or ends.
    void Become() const {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid_) != 0 || ::setuid(uid_) != 0)
            ::_exit(126);
    }

private:
    QString name_;
    bool added_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

// The squatter's means, run in a child process: system calls only, on paths made beforehand.
bool Listen(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           ::listen(socket, 8) == 0;
}
bool HoldLock(const std::string& path) {
    const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
    return file >= 0 && ::flock(file, LOCK_EX) == 0;
}
bool LeaveFile(const std::string& path) {
    return ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666) >= 0;
}
bool MakeOpenFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0;
}

// A process of another account that makes things with squat and keeps them, its sockets
// listening and its locks held, until the test ends.
class Squatter {
public:
    Squatter(const Account& account, const std::function<bool()>& squat) {
        int made[2];
        if (::pipe(made) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            account.Become();
            ::umask(0);  // what it makes is open to all, the user's calculator included
            const char done = squat() ? 1 : 0;
            (void)!::write(made[1], &done, 1);
            for (;;)
                ::pause();
        }
        ::close(made[1]);
        char done = 0;
        made_ = pid_ > 0 && ::read(made[0], &done, 1) == 1 && done == 1;
        ::close(made[0]);
    }
    ~Squatter() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool made() const { return made_; }

private:
    pid_t pid_ = -1;
    bool made_ = false;
};

// Where a squatter may look: the shared temporary folder and the names in it that the calculator
// used before or may use now.
struct Places {
    std::string endpointName;  // numora-<hash of the user's settings file>
    std::string temporary;     // TMPDIR of both accounts
    std::string runtime;       // the user's runtime folder in it, when $XDG_RUNTIME_DIR is unset
    std::string squatters;     // a folder of the squatter's own in it
    std::string InTemporary(const std::string& name) const { return temporary + '/' + name; }
};

// A copy of the calculator in a folder of the user's, with its files beside it, started as the
// user with the shared temporary folder and, when asked, a runtime folder of the user's own.
class UserCalculator {
public:
    UserCalculator(const Account& user, bool withRuntimeDir) : user_(user) {
        EXPECT_EQ(::chmod(QFile::encodeName(base_.path()).constData(), 0755), 0);
        for (const char* folder : {"tmp", "user", "user-run"})
            EXPECT_TRUE(QDir(base_.path()).mkdir(QString::fromLatin1(folder)));
        EXPECT_EQ(::chmod(QFile::encodeName(Path("tmp")).constData(), 01777), 0);
        user.Owns(Path("user"), 0700);
        user.Owns(Path("user-run"), 0700);
        EXPECT_TRUE(QFile::copy(QStringLiteral(NUMORA_EXECUTABLE), Executable()));
        user.Owns(Executable(), 0755);

        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment_.insert(QStringLiteral("HOME"), Path("user"));
        environment_.insert(QStringLiteral("TMPDIR"), Path("tmp"));
        environment_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (withRuntimeDir)
            environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("user-run"));
        const QString endpointName = InstanceEndpointName(DataFilesFor(Executable()));
        endpoint_ = (withRuntimeDir ? Path("user-run") : UserRuntimeFolder()) + u'/' + endpointName;
        places_ = {endpointName.toStdString(), Path("tmp").toStdString(),
                   UserRuntimeFolder().toStdString(), Path("tmp/squatter").toStdString()};
    }
    ~UserCalculator() {
        for (auto& process : processes_) {
            process->kill();
            process->waitForFinished();
        }
    }

    const Places& places() const { return places_; }
    QString TemporaryFolder() const { return Path("tmp"); }
    // Where the user's window answers later starts when its first choice of folder is free.
    QString Endpoint() const { return endpoint_; }

    QProcess& Start() {
        auto& process = *processes_.emplace_back(std::make_unique<QProcess>());
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(Path("user"));
        process.setChildProcessModifier([this] { user_.Become(); });
        process.start(Executable(), {});
        return process;
    }

    // The window writes its settings file when it opens: from then on the calculator runs.
    bool Opened(const QProcess& process) const {
        return QTest::qWaitFor(
                   [&] {
                       return process.state() == QProcess::NotRunning ||
                              QFile::exists(Path("user/numora.ini"));
                   },
                   kStartMs) &&
               process.state() == QProcess::Running;
    }

private:
    QString Path(const char* name) const { return base_.filePath(QString::fromLatin1(name)); }
    QString Executable() const { return Path("user/numora"); }
    QString UserRuntimeFolder() const {
        return Path("tmp") + QStringLiteral("/numora-%1").arg(user_.uid());
    }

    const Account& user_;
    QTemporaryDir base_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QString endpoint_;
    Places places_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

struct SquattingCase {
    const char* what;
    std::function<bool(const Places&)> squat;
    // Whether the user's window still answers later starts when $XDG_RUNTIME_DIR is unset: not
    // when the squatter has taken the user's runtime folder in the temporary folder.
    bool answersWithoutRuntimeDir;
};

const SquattingCase kSquattingCases[] = {
    {"listens on the endpoint in the temporary folder and holds its lock",
     [](const Places& at) {
         return Listen(at.InTemporary(at.endpointName)) &&
                HoldLock(at.InTemporary(at.endpointName + ".lock"));
     },
     true},
    {"makes the user's runtime folder, open to all, and listens in it",
     [](const Places& at) {
         return MakeOpenFolder(at.runtime) && Listen(at.runtime + '/' + at.endpointName) &&
                HoldLock(at.runtime + '/' + at.endpointName + ".lock");
     },
     false},
    {"links the user's runtime folder to a folder of his where he listens",
     [](const Places& at) {
         return MakeOpenFolder(at.squatters) && Listen(at.squatters + '/' + at.endpointName) &&
                ::symlink(at.squatters.c_str(), at.runtime.c_str()) == 0;
     },
     false},
    {"leaves a file where the user's runtime folder would be",
     [](const Places& at) { return LeaveFile(at.runtime); }, false},
};

class SingleInstanceAccounts : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to make the user's and the squatter's accounts";
        if (QStandardPaths::findExecutable(QStringLiteral("useradd")).isEmpty())
            GTEST_SKIP() << "needs useradd to make the user's and the squatter's accounts";
        const QString prefix = QStringLiteral("nmr%1").arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(user_.emplace(prefix + u'u').made());
        ASSERT_TRUE(squatter_.emplace(prefix + u's').made());
    }

    // For each case: the user's calculator starts and runs while the squatter squats; when its
    // endpoint is free, a second start brings the first window to the front, as without one.
    void ExpectTheUsersCalculatorRuns(bool withRuntimeDir) {
        for (const SquattingCase& c : kSquattingCases) {
            SCOPED_TRACE(c.what);
            UserCalculator calculator(*user_, withRuntimeDir);
            Squatter squatter(*squatter_, [&] { return c.squat(calculator.places()); });
            ASSERT_TRUE(squatter.made());

            QProcess& first = calculator.Start();
            EXPECT_TRUE(calculator.Opened(first)) << first.readAllStandardError().toStdString();
            ExpectNothingOfTheUsersInTheSquattersFolders(calculator.TemporaryFolder());
            if (!withRuntimeDir && !c.answersWithoutRuntimeDir)
                continue;
            EXPECT_EQ(QFileInfo(calculator.Endpoint()).ownerId(), user_->uid());
            QProcess& second = calculator.Start();
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, kStartMs));
            EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(second.exitCode(), 0);
            EXPECT_EQ(first.state(), QProcess::Running);
        }
    }

private:
    void ExpectNothingOfTheUsersInTheSquattersFolders(const QString& folder) const {
        QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QFileInfo entry(entries.next());
            if (entry.ownerId() == user_->uid()) {
                EXPECT_NE(QFileInfo(entry.path()).ownerId(), squatter_->uid())
                    << entry.filePath().toStdString();
            }
        }
    }

    std::optional<Account> user_;
    std::optional<Account> squatter_;
};

TEST_F(SingleInstanceAccounts,
       WithARuntimeFolderAnotherAccountCannotKeepTheCalculatorFromStarting) {
    ExpectTheUsersCalculatorRuns(true);
}

TEST_F(SingleInstanceAccounts,
       WithoutARuntimeFolderAnotherAccountCannotKeepTheCalculatorFromStarting) {
    ExpectTheUsersCalculatorRuns(false);
}

}  // namespace
}  // namespace numora
