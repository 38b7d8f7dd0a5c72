#include "ui/main/menu_items.h"

#include <array>

namespace numora {
namespace {

constexpr std::array kEdit = {
    MenuItem{"Copy1", "Copy", "Ctrl+C", "", 0, ""},
    MenuItem{"Cut1", "Cut", "Ctrl+X", "", 0, ""},
    MenuItem{"Paste1", "Paste", "Ctrl+V", "", 0, ""},
    MenuItem{"N1", "", "", "", 0, ""},
    MenuItem{"Selectall1", "Select all", "Ctrl+A", "", 0, ""},
    MenuItem{"Delete1", "Delete", "Ctrl+Del", "", 0, ""},
};

constexpr std::array kNumber = {
    MenuItem{"abs1", "abs()", "", "abs()", 4, ""},
    MenuItem{"sqrt1", "sqrt()", "", "", 0, "sbsqrt"},
    MenuItem{"x2", "x\u00B2", "", "", 0, "sbsqr"},
};

constexpr std::array kTrigonometry = {
    MenuItem{"sin1", "sin()", "", "", 0, "sbsin"},
    MenuItem{"cos1", "cos()", "", "", 0, "sbcos"},
    MenuItem{"tan1", "tan()", "", "", 0, "sbtan"},
    MenuItem{"csc1", "csc()", "", "csc()", 4, ""},
    MenuItem{"sec1", "sec()", "", "sec()", 4, ""},
    MenuItem{"cot1", "cot()", "", "cot()", 4, ""},
    MenuItem{"asin1", "asin()", "", "asin()", 5, ""},
    MenuItem{"acos1", "acos()", "", "acos()", 5, ""},
    MenuItem{"atan1", "atan()", "", "atan()", 5, ""},
    MenuItem{"acsc1", "acsc()", "", "acsc()", 5, ""},
    MenuItem{"asec1", "asec()", "", "asec()", 5, ""},
    MenuItem{"acot1", "acot()", "", "acot()", 5, ""},
};

constexpr std::array kBase = {
    MenuItem{"ln1", "ln()", "", "", 0, "sbln"},
    MenuItem{"log1", "log()", "", "", 0, "sblog"},
    MenuItem{"exp1", "exp()", "", "exp()", 4, ""},
};

constexpr std::array kHyperbolic = {
    MenuItem{"sinh1", "sinh()", "", "sinh()", 5, ""},
    MenuItem{"cosh1", "cosh()", "", "cosh()", 5, ""},
    MenuItem{"tanh1", "tanh()", "", "tanh()", 5, ""},
    MenuItem{"csch1", "csch()", "", "csch()", 5, ""},
    MenuItem{"sech1", "sech()", "", "sech()", 5, ""},
    MenuItem{"coth1", "coth()", "", "coth()", 5, ""},
    MenuItem{"asinh1", "asinh()", "", "asinh()", 6, ""},
    MenuItem{"acosh1", "acosh()", "", "acosh()", 6, ""},
    MenuItem{"atanh1", "atanh()", "", "atanh()", 6, ""},
    MenuItem{"acsch1", "acsch()", "", "acsch()", 6, ""},
    MenuItem{"asech1", "asech()", "", "asech()", 6, ""},
    MenuItem{"acoth1", "acoth()", "", "acoth()", 6, ""},
};

constexpr std::array kProbability = {
    MenuItem{"nfact", "n!", "", "", 0, "sbfactorial"},
    MenuItem{"nPr1", "nPr", "", "p", 1, ""},
    MenuItem{"nCr1", "nCr", "", "c", 1, ""},
    MenuItem{"randn1", "rand(n)", "", "rand()", 5, ""},
};

constexpr std::array kCommandMenu = {
    Submenu{"Edit1", "Edit", kEdit},
    Submenu{"N5", "", {}},
    Submenu{"Number1", "Number", kNumber},
    Submenu{"rig1", "Trigonometry", kTrigonometry},
    Submenu{"Base1", "Base", kBase},
    Submenu{"Hyperbolic1", "Hyperbolic", kHyperbolic},
    Submenu{"Probability1", "Probability", kProbability},
};

constexpr std::array kHistoryMenu = {
    MenuItem{"Copy", "Copy", "Ctrl+C", "", 0, ""},
    MenuItem{"Add", "Add", "Ctrl+A", "", 0, ""},
};

}  // namespace

std::span<const Submenu> CommandMenu() {
    return kCommandMenu;
}

std::span<const MenuItem> HistoryMenu() {
    return kHistoryMenu;
}

}  // namespace numora
