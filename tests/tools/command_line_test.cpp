/*
 * Checks how a list of arguments becomes EvalOptions: the settings, the expressions and the wish
 * for help. Cases with a decimal point go through Parse, while those about a decimal comma call
 * ParseCommandLine themselves. Arguments that cannot be followed are expected to raise a
 * UsageError, so no half-read options come back.
 */
#include "tools/command_line.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

EvalOptions Parse(std::vector<std::string> arguments) {
    return ParseCommandLine(arguments, '.');
}

TEST(ParseCommandLine, ReadsTheOptionsBeforeTheExpressions) {
    const EvalOptions defaults = Parse({});
    EXPECT_EQ(defaults.settings.decimals, 10);
    EXPECT_TRUE(defaults.settings.degreeMode);
    EXPECT_EQ(defaults.settings.answer, 0);
    EXPECT_TRUE(defaults.expressions.empty());
    EXPECT_FALSE(defaults.help);

    // The first argument that is no option ends the options: after 1+1 the second --radians is an
    // expression. The value of --ans may begin with a minus sign, since it is taken as a value and
    // not looked up as an option.
    const EvalOptions options =
        Parse({"--decimals", "4", "--radians", "--ans", "-2.5", "1+1", "--radians"});
    EXPECT_EQ(options.settings.decimals, 4);
    EXPECT_FALSE(options.settings.degreeMode);
    EXPECT_EQ(options.settings.answer, -2.5L);
    EXPECT_EQ(options.expressions, (std::vector<std::string>{"1+1", "--radians"}));

    EXPECT_EQ(Parse({"--decimals=-3"}).settings.decimals, -3);
    // After "--" a leading dash no longer marks an option, so -3+4 passes here, though without the
    // "--" it is refused.
    EXPECT_EQ(Parse({"--", "-3+4", "--help"}).expressions,
              (std::vector<std::string>{"-3+4", "--help"}));
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_EQ(ParseCommandLine({"--ans", "1,5"}, ',').settings.answer, 1.5L);
    EXPECT_EQ(ParseCommandLine({}, ',').settings.decimalSeparator, ',');
}

// "/?" is how Windows' programs are asked for help; elsewhere it is an expression like any other.
TEST(ParseCommandLine, TakesWindowsOwnAskForHelpOnWindows) {
#ifdef _WIN32
    constexpr bool kWindows = true;
#else
    constexpr bool kWindows = false;
#endif
    const EvalOptions asked = Parse({"--radians", "/?"});
    EXPECT_EQ(asked.help, kWindows);
    EXPECT_EQ(asked.expressions.empty(), kWindows);
    EXPECT_FALSE(Parse({"--", "/?"}).help);
    EXPECT_FALSE(Parse({""}).help);

    // The help speaks of the system's own settings, and of every exit status.
    const std::string help = HelpText();
    EXPECT_EQ(help.find("/?") != std::string::npos, kWindows);
    EXPECT_EQ(help.find("decimal symbol") != std::string::npos, kWindows);
    EXPECT_EQ(help.find("LC_NUMERIC") != std::string::npos, !kWindows);
    EXPECT_NE(help.find("cannot be followed, 3 when"), std::string::npos);
}

TEST(ParseCommandLine, RefusesWhatItCannotFollow) {
    // The refusals cover a value that is absent, not a number or not whole, an unknown option, and
    // 1e5000, which lies beyond the largest 80-bit long double, near 1e4932.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--decimals"},
                                               {"--decimals", "x"},
                                               {"--decimals", "2.5"},
                                               {"--ans", "1e5000"},
                                               {"--ans"},
                                               {"--degrees"},
                                               {"-3+4"},
                                               {"--ans=x"}}) {
        EXPECT_THROW(Parse(arguments), UsageError) << arguments[0];
    }
}

}  // namespace
}  // namespace numora
