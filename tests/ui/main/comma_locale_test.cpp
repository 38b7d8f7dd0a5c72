// Under a locale that writes numbers with a comma, numbers built with the pad are read as typed.
#include "tests/support/scoped_locale.h"
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

using CommaLocaleTest = WindowTest;

TEST_F(CommaLocaleTest, ThePadsDecimalPointShowsAndWritesTheLocalesSeparator) {
    const ScopedLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.active()) << "de_DE.UTF-8 could not be made with localedef";
    OpenWindow();  // as the calculator starts under that locale

    for (const char* button :
         {"twoButton", "decimalPointButton", "fiveButton", "plusButton", "oneButton"})
        Press(button);
    EXPECT_EQ(Line().text(), "2,5+1");
    Press("enterButton");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(HistoryLines(), QStringList({"2,5+1", "   3,5"}));

    EXPECT_EQ(Button("decimalPointButton").text(), ",");
    EXPECT_EQ(Button("decimalPointButton").accessibleName(), "Decimal point");
}

TEST_F(CommaLocaleTest, UnderThePointLocaleTheDecimalPointIsAPointAtTheCaret) {
    SetLine("15", 1);
    Press("decimalPointButton");
    EXPECT_EQ(Line().text(), "1.5");
    EXPECT_EQ(Line().cursorPosition(), 2);
    EXPECT_EQ(Button("decimalPointButton").text(), ".");
}

}  // namespace
}  // namespace numora
