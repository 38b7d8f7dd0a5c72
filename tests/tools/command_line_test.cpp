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

    const EvalOptions options =
        Parse({"--decimals", "4", "--radians", "--ans", "-2.5", "1+1", "--radians"});
    EXPECT_EQ(options.settings.decimals, 4);
    EXPECT_FALSE(options.settings.degreeMode);
    EXPECT_EQ(options.settings.answer, -2.5L);
    EXPECT_EQ(options.expressions, (std::vector<std::string>{"1+1", "--radians"}));

    EXPECT_EQ(Parse({"--decimals=-3"}).settings.decimals, -3);
    EXPECT_EQ(Parse({"--", "-3+4", "--help"}).expressions,
              (std::vector<std::string>{"-3+4", "--help"}));
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_EQ(ParseCommandLine({"--ans", "1,5"}, ',').settings.answer, 1.5L);
    EXPECT_EQ(ParseCommandLine({}, ',').settings.decimalSeparator, ',');
}

TEST(ParseCommandLine, RefusesWhatItCannotFollow) {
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
