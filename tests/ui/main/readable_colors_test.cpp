// The contrast of two colours and the text colours chosen by it.
#include <gtest/gtest.h>

#include <QPalette>

#include "ui/common/readable_colors.h"

namespace numora {
namespace {

TEST(ReadableColors, ContrastRunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(53, 53, 53), QColor(53, 53, 53)), 1.0);
    // The two greys are neighbours on either side of Readable's limit: 0x76 on white reaches about
    // 4.54 and passes, 0x77 falls just short.
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_TRUE(Readable(QColor(0x76, 0x76, 0x76), Qt::white));
    EXPECT_FALSE(Readable(QColor(0x77, 0x77, 0x77), Qt::white));
}

TEST(ReadableColors, ABackgroundIsDarkWhereWhiteReadsBetterThanBlack) {
    // White must win the comparison for mid-dark greys such as 0x60 too, not only for nearly black
    // ones.
    EXPECT_TRUE(IsDark(QColor(53, 53, 53)));
    EXPECT_TRUE(IsDark(QColor(0x60, 0x60, 0x60)));
    EXPECT_FALSE(IsDark(QColor(0xC0, 0xC0, 0xC0)));
    EXPECT_FALSE(IsDark(Qt::white));
}

TEST(ReadableColors, BlackStandsForTheTextColourOnDarkFieldsOnly) {
    const QPalette dark(QColor(53, 53, 53));
    const QPalette light(QColor(239, 239, 239));
    EXPECT_EQ(CommandLineTextColor(Qt::black, dark), dark.color(QPalette::Text));
    EXPECT_EQ(CommandLineTextColor(Qt::black, light), QColor(Qt::black));
    // Only black is replaced. Another dark colour, here a navy blue, is returned unchanged even on
    // a dark palette.
    EXPECT_EQ(CommandLineTextColor(QColor(0, 0, 128), dark), QColor(0, 0, 128));
}

}  // namespace
}  // namespace numora
