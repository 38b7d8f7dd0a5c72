#include "settings/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>

namespace numora {
namespace {

TEST(HomeFolder, FromHomeOrElseFromThePasswordDatabaseNeverTheRoot) {
    // HOME (null when unset), the password database's folder, and the home folder they give.
    const struct {
        const char* home;
        std::string database;
        std::string folder;
    } cases[] = {
        {"/home/ana", "/home/db", "/home/ana"},
        {nullptr, "/home/db", "/home/db"},
        {"", "/home/db", "/home/db"},
        {"relative", "/home/db", "/home/db"},
        {"/", "/root", "/root"},
        {"//", "/root", "/root"},
        {nullptr, "/", ""},
        {"/", "", ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HomeFolderOf(c.home, [&] { return c.database; }), c.folder)
            << (c.home ? c.home : "(unset)") << " " << c.database;
    }
    // The database, which may be a network service, is left alone when HOME does.
    const auto unasked = []() -> std::string {
        ADD_FAILURE() << "the password database was asked";
        return {};
    };
    EXPECT_EQ(HomeFolderOf("/home/ana", unasked), "/home/ana");
}

// Without HOME, as services and cron jobs may run, the user's entry is looked up.
TEST(HomeFolder, WithoutHomeTheUsersEntryGivesIt) {
    const char* saved = std::getenv("HOME");
    const std::optional<std::string> home =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    ::unsetenv("HOME");
    const std::string found = HomeFolder();
    if (home)
        ::setenv("HOME", home->c_str(), 1);
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(found, entry->pw_dir);
}

}  // namespace
}  // namespace numora
