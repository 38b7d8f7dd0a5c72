// The windows' places in the settings file: read whole or not at all, and written without
// touching the options around them.
#include "settings/window_places.h"

#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "tests/settings/scratch_folder.h"
#include "tests/settings/window_places_printer.h"

namespace numora {
namespace {

// In the order of the keys Left, Top, Width, Height and Maximized.
constexpr CalculatorPlace kSaved{120, 80, 520, 440, false};
constexpr CatalogPlace kCatalog{660, 80};

TEST(WindowPlaces, AreReadWholeOrNotAtAll) {
    const std::string catalogKeys = "CatalogLeft=660\nCatalogTop=80\n";
    struct Case {
        const char* what;
        std::string text;
        WindowPlaces expected;
    };
    // Numbers follow the rules of the other integers in the file: $78 is 120, 0x208 is 520, and
    // quotes are dropped. Positions may be negative, down to -32767. A lone Left is not enough for
    // a calculator place, but the catalog beside it is still read.
    const Case cases[] = {
        {"no section", "[Options]\nDecimals=10\n", {}},
        {"both",
         "[Window]\nLeft=120\nTop=80\nWidth=520\nHeight=440\nMaximized=0\n" + catalogKeys,
         {kSaved, kCatalog}},
        {"as the file's other integers are",
         "[window]\n left = $78 \nTOP=+80\nwidth=0x208\nHeight=\"440\"\nMaximized=1\n",
         {CalculatorPlace{120, 80, 520, 440, true}, std::nullopt}},
        {"left of and above the primary screen",
         "[Window]\nLeft=-1920\nTop=-32767\nWidth=32767\nHeight=1\nMaximized=0\n",
         {CalculatorPlace{-1920, -32767, 32767, 1, false}, std::nullopt}},
        {"the catalog alone", "[Window]\nLeft=120\n" + catalogKeys, {std::nullopt, kCatalog}},
        {"a key of another section",
         "[Window]\n" + catalogKeys + "[Options]\nLeft=120\n",
         {std::nullopt, kCatalog}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(WindowPlacesIn(test.text), test.expected);
    }
}

// A damaged value leaves out its own place, and only that one.
TEST(WindowPlaces, ADamagedValueLeavesOutItsPlace) {
    const std::string whole = "Left=120\nTop=80\nWidth=520\nHeight=440\nMaximized=0\n";
    // Several values lie just past a limit: 32768 and -32768 are one step outside the range for
    // positions, and a width of 0 is one below the smallest, 1. Maximized takes 0 or 1 and no
    // other number or word.
    const char* damaged[] = {
        "Width=0",       "Height=-440", "Width=abc",      "Left=",
        "Top=12.5",      "Left=32768",  "Top=-32768",     "Width=99999999999",
        "Height=100000", "Maximized=2", "Maximized=true", "Maximized=-1",
    };
    for (const std::string value : damaged) {
        SCOPED_TRACE(value);
        // The key with its equals sign, such as Width=, finds the line to damage.
        const std::string key = value.substr(0, value.find('=') + 1);
        std::string text = "[Window]\n" + whole + "CatalogLeft=660\nCatalogTop=80\n";
        // Left= and Top= also occur inside CatalogLeft= and CatalogTop=. The search takes the
        // first match, so the calculator's lines have to come before the catalog's in this text.
        const size_t line = text.find(key);
        // The line feed stays, so exactly one line changes and the catalog keys remain readable.
        text.replace(line, text.find('\n', line) - line, value);
        EXPECT_EQ(WindowPlacesIn(text), (WindowPlaces{std::nullopt, kCatalog}));
    }
    // Cutting the text at Maximized leaves four good keys of five, which gives no place at all.
    EXPECT_EQ(WindowPlacesIn("[Window]\n" + whole.substr(0, whole.find("Maximized"))),
              WindowPlaces{});
    EXPECT_EQ(WindowPlacesIn("[Window]\n" + whole + "CatalogLeft=660\nCatalogTop=x\n"),
              (WindowPlaces{kSaved, std::nullopt}));
}

// The options dialog and the places each write their own keys, and leave every other byte.
TEST(WindowPlaces, WritingThemKeepsTheOptionsAndTheOptionsKeepThem) {
    ScratchFolder folder;
    const std::string path = folder.File("numora.ini");
    const std::string options = "# mine\r\n[Options]\r\nAngle=Radian\r\n[Other]\r\nKeep=1\r\n";
    Put(path, options);
    // The catalog has no place yet, so no keys are written for it.
    WriteWindowPlaces(path, {kSaved, std::nullopt});
    const std::string withPlaces =
        options + "[Window]\r\nLeft=120\r\nTop=80\r\nWidth=520\r\nHeight=440\r\nMaximized=0\r\n";
    EXPECT_EQ(Contents(path), withPlaces);

    // The calculator's keys are replaced where they stand, and the catalog's two are added at the
    // end of the same section.
    WriteWindowPlaces(path, {CalculatorPlace{-5, 0, 600, 480, true}, kCatalog});
    EXPECT_EQ(Contents(path), options +
                                  "[Window]\r\nLeft=-5\r\nTop=0\r\nWidth=600\r\nHeight=480\r\n"
                                  "Maximized=1\r\nCatalogLeft=660\r\nCatalogTop=80\r\n");

    WriteSettingsTexts(path, {"Degree", "12", "9", "clBlack", "8", "9"});
    const std::string written = Contents(path);
    // Only this part of the text is compared, since the write also adds the font sections.
    // Decimals joins the end of [Options], and [Other] still follows directly.
    EXPECT_NE(written.find("[Options]\r\nAngle=Degree\r\nDecimals=12\r\n[Other]"),
              std::string::npos);
    EXPECT_EQ(ReadWindowPlaces(path),
              (WindowPlaces{CalculatorPlace{-5, 0, 600, 480, true}, kCatalog}));
    EXPECT_EQ(ReadCalculatorSettings(path, kAngleDefaultAtStartUp).decimals, 12);
    // Without a file there are no places, and no error either.
    EXPECT_EQ(ReadWindowPlaces(folder.File("missing.ini")), WindowPlaces{});
}

}  // namespace
}  // namespace numora
