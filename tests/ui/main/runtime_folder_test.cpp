// The folder of the one-window endpoint: which folders are tried, and which of them are private.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "ui/main/runtime_folder.h"

namespace numora {
namespace {

// The last argument is the user's id, which names the fallback folder. A trailing slash is dropped
// from the session's folder, and an empty or relative value leaves only the fallback.
TEST(RuntimeFolder, TheSessionsFolderComesFirstThenTheUsersOwnInTheTemporaryFolder) {
    const struct {
        QString xdgRuntimeDir;
        QStringList choices;
    } cases[] = {
        {"/run/user/1000", {"/run/user/1000", "/tmp/numora-1000"}},
        {"/run/user/1000/", {"/run/user/1000", "/tmp/numora-1000"}},
        {"", {"/tmp/numora-1000"}},
        {"run/user/1000", {"/tmp/numora-1000"}},  // a relative path is no runtime folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuntimeFolderChoices(c.xdgRuntimeDir, "/tmp", 1000), c.choices)
            << c.xdgRuntimeDir.toStdString();
}

void MakeFolder(const QString& path, mode_t mode) {
    // mkdir's mode is cut by the umask: under 022, 0770 would become 0750 and the group-writable
    // case would no longer be group-writable.
    ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), mode), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);  // past the umask
}

// Each case puts something at path before MakePrivateFolder sees it, so this tests how an existing
// entry is judged. Reading by others is accepted, as 0755 shows; writing by the group or others is
// not, even with the sticky bit.
TEST(RuntimeFolder, OnlyTheUsersOwnRealFolderThatNoOtherAccountCanWriteIsPrivate) {
    const struct {
        const char* what;
        std::function<void(const QString& path, const QString& beside)> make;
        bool isPrivate;
    } cases[] = {
        {"mode 0700", [](const QString& path, const QString&) { MakeFolder(path, 0700); }, true},
        {"mode 0755", [](const QString& path, const QString&) { MakeFolder(path, 0755); }, true},
        {"group-writable", [](const QString& path, const QString&) { MakeFolder(path, 0770); },
         false},
        {"writable by others", [](const QString& path, const QString&) { MakeFolder(path, 0703); },
         false},
        {"writable by all, sticky",
         [](const QString& path, const QString&) { MakeFolder(path, 01777); }, false},
        {"a link to a private folder",
         [](const QString& path, const QString& beside) {
             // The target would pass by itself, so the refusal can only come from path being a
             // link.
             MakeFolder(beside, 0700);
             ASSERT_TRUE(QFile::link(beside, path));
         },
         false},
        {"a file",
         [](const QString& path, const QString&) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new parent for each case keeps path free for the next one.
        QTemporaryDir parent;
        const QString path = parent.filePath(QStringLiteral("run"));
        c.make(path, parent.filePath(QStringLiteral("beside")));
        EXPECT_EQ(MakePrivateFolder(path), c.isPrivate);
    }
}

TEST(RuntimeFolder, AFolderMadeForTheUserIsForTheUserAlone) {
    QTemporaryDir parent;
    const QString path = parent.filePath(QStringLiteral("run"));
    ASSERT_TRUE(MakePrivateFolder(path));
    // Qt also reports the current user's own rights as the User flags, so these are masked out.
    // What remains must be exactly the owner's three, with nothing for the group or others.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only the last folder of the path is made; a missing parent makes the call fail.
    EXPECT_FALSE(MakePrivateFolder(parent.filePath(QStringLiteral("missing/run"))));
}

TEST(RuntimeFolder, AFolderOfAnotherAccountIsNotPrivate) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another account";
    QTemporaryDir parent;
    const QString path = parent.filePath(QStringLiteral("run"));
    MakeFolder(path, 0700);
    // The mode stays 0700, so the foreign owner is the only reason left for the refusal.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    EXPECT_FALSE(MakePrivateFolder(path));
}

}  // namespace
}  // namespace numora
