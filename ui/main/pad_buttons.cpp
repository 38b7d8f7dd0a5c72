#include "ui/main/pad_buttons.h"

#include <array>

namespace numora {
namespace {

constexpr ButtonFont kWindowFont{};
constexpr ButtonFont kBlack{0, false, true};
constexpr ButtonFont kBoldBlack{0, true, true};
constexpr ButtonFont kNine{9, false, false};
constexpr ButtonFont kNineBlack{9, false, true};
constexpr ButtonFont kDigit{9, true, true};
constexpr ButtonFont kElevenBlack{11, false, true};

constexpr std::array kPadButtons = {
    PadButton{"sbpi", 4, 208, 36, "\u03C0", "", kNine, "pi", 2, ""},
    PadButton{"sbpleft", 42, 208, 36, "(", "", kNine, "(", 1, ""},
    PadButton{"sbpright", 80, 208, 36, ")", "", kNine, ")", 1, ""},
    PadButton{"sbpower", 118, 208, 36, "^", "", kWindowFont, "^", 1, ""},
    PadButton{"sbdiv", 156, 208, 36, "/", "", kNineBlack, "/", 1, ""},
    PadButton{"sbback", 194, 208, 36, "", ":/pictures/back.png", kWindowFont, "", 0, ""},
    PadButton{"sbup", 232, 208, 36, "", ":/pictures/up.png", kWindowFont, "", 0, ""},
    PadButton{"sbclear", 270, 208, 36, "Clear", "", kWindowFont, "", 0, ""},
    PadButton{"sbclearall", 318, 208, 60, "Clear &all", "", kWindowFont, "", 0, ""},
    PadButton{"sbcatalog", 380, 208, 60, "&Catalog", "", kWindowFont, "", 0, ""},

    PadButton{"sblog", 4, 238, 36, "log", "", kWindowFont, "log()", 4, ""},
    PadButton{"sbseven", 42, 238, 36, "7", "", kDigit, "7", 1, ""},
    PadButton{"sbeight", 80, 238, 36, "8", "", kDigit, "8", 1, ""},
    PadButton{"sbnine", 118, 238, 36, "9", "", kDigit, "9", 1, ""},
    PadButton{"sbmul", 156, 238, 36, "x", "", kNineBlack, "*", 1, ""},
    PadButton{"sbleft", 194, 238, 36, "", ":/pictures/left.png", kWindowFont, "", 0, ""},
    PadButton{"sbadd", 232, 238, 36, "Add", "", kWindowFont, "", 0, ""},
    PadButton{"sbright", 270, 238, 36, "", ":/pictures/right.png", kWindowFont, "", 0, ""},
    PadButton{"sbtext", 380, 238, 60, "&Text", "", kWindowFont, "", 0, ""},

    PadButton{"sbln", 4, 268, 36, "ln", "", kWindowFont, "ln()", 3, ""},
    PadButton{"sbfour", 42, 268, 36, "4", "", kDigit, "4", 1, ""},
    PadButton{"sbfive", 80, 268, 36, "5", "", kDigit, "5", 1, ""},
    PadButton{"sbsix", 118, 268, 36, "6", "", kDigit, "6", 1, ""},
    PadButton{"sbres", 156, 268, 36, "-", "", kElevenBlack, "-", 1, ""},
    PadButton{"SpeedButton1", 194, 268, 36, "Copy", "", kWindowFont, "", 0, ""},
    PadButton{"sbdown", 232, 268, 36, "", ":/pictures/down.png", kWindowFont, "", 0, ""},
    PadButton{"sbpaste", 270, 268, 36, "Paste", "", kWindowFont, "", 0, ""},

    PadButton{"sbee", 4, 298, 36, "EE", "", kWindowFont, "E", 1, ""},
    PadButton{"sbone", 42, 298, 36, "1", "", kDigit, "1", 1, ""},
    PadButton{"sbtwo", 80, 298, 36, "2", "", kDigit, "2", 1, ""},
    PadButton{"sbtree", 118, 298, 36, "3", "", kDigit, "3", 1, ""},
    PadButton{"sbsum", 156, 298, 36, "+", "", kNineBlack, "+", 1, ""},
    PadButton{"sbsin", 194, 298, 36, "sin", "", kWindowFont, "sin()", 4, ""},
    PadButton{"sbcos", 232, 298, 36, "cos", "", kWindowFont, "cos()", 4, ""},
    PadButton{"sbtan", 270, 298, 36, "tan", "", kWindowFont, "tan()", 4, ""},
    PadButton{"sbabout", 318, 298, 60, "&Help", "", kWindowFont, "", 0, "About Numora..."},

    PadButton{"sbfactorial", 4, 328, 36, "n!", "", kWindowFont, "!", 1, ""},
    PadButton{"sbzero", 42, 328, 36, "0", "", kDigit, "0", 1, ""},
    PadButton{"sbdot", 80, 328, 36, ".", "", kDigit, ".", 1, ""},
    PadButton{"sbans", 118, 328, 36, "ans", "", kBlack, "ans", 3, ""},
    PadButton{"sbenter", 156, 328, 74, "Enter", "", kBoldBlack, "", 0, ""},
    PadButton{"sbsqrt", 232, 328, 36, "sqrt", "", kWindowFont, "sqrt()", 5, ""},
    PadButton{"sbsqr", 270, 328, 36, "x\u00B2", "", kWindowFont, "\u00B2", 1, ""},
    PadButton{"sbconfig", 318, 328, 60, "&Options", "", kWindowFont, "", 0, ""},
    PadButton{"sbexit", 380, 328, 60, "E&xit", "", kWindowFont, "", 0, ""},
};

}  // namespace

std::span<const PadButton> PadButtons() {
    return kPadButtons;
}

}  // namespace numora
