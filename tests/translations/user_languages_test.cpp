/*
 * Checks which interface languages follow from the environment variables. Each case is a small
 * environment with the languages expected of it, in order of preference, and the test hands
 * PosixUiLanguages a lookup into that map, so the process's real environment plays no part.
 */
#include "translations/user_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace numora {
namespace {

struct LanguagesCase {
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
};

// The environment, for the test's name: "LANG=de_DE.UTF-8 LANGUAGE=de".
void PrintTo(const LanguagesCase& languagesCase, std::ostream* out) {
    // The map is sorted by name, so the printed order is not the order of precedence.
    for (const auto& [name, value] : languagesCase.environment)
        *out << name << '=' << value << ' ';
}

class PosixUiLanguagesTest : public testing::TestWithParam<LanguagesCase> {};

TEST_P(PosixUiLanguagesTest, FollowTheEnvironmentAsPosixProgramsDo) {
    const auto& environment = GetParam().environment;
    // An unset variable reads as an empty string, so unset and empty look alike to
    // PosixUiLanguages.
    const auto variable = [&](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::string() : found->second;
    };
    EXPECT_EQ(PosixUiLanguages(variable), GetParam().languages);
}

// A chosen locale of C or POSIX gives no languages, even with LANGUAGE set. In the last case the
// empty entry between ja and es is skipped, and de_DE.UTF-8@euro loses its encoding and modifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, PosixUiLanguagesTest,
    testing::Values(
        LanguagesCase{{}, {}}, LanguagesCase{{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        LanguagesCase{{{"LANG", "C.UTF-8"}}, {}},
        LanguagesCase{{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {}},
        // The first variable set wins: LC_ALL, then LC_MESSAGES, then LANG.
        LanguagesCase{{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "it_IT"}},
                      {"fr_FR"}},
        LanguagesCase{{{"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "it_IT"}},
                      {"ru_RU"}},
        LanguagesCase{{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, {}},
        // LANGUAGE's list comes first, the messages' locale last.
        LanguagesCase{{{"LANGUAGE", "pt_BR:ja::es"}, {"LANG", "de_DE.UTF-8@euro"}},
                      {"pt_BR", "ja", "es", "de_DE"}}));

}  // namespace
}  // namespace numora
