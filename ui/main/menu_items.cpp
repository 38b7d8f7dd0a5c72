#include "ui/main/menu_items.h"

#include <array>

#include "engine/functions.h"
#include "ui/main/main_window.h"

namespace numora {
namespace {

constexpr std::array kEdit = {
    MenuItem{"Copy1", "Copy", "Ctrl+C", "", "", &Tfrmnumora::Copy1},
    MenuItem{"Cut1", "Cut", "Ctrl+X", "", "", &Tfrmnumora::Cut1},
    MenuItem{"Paste1", "Paste", "Ctrl+V", "", "", &Tfrmnumora::Paste1},
    MenuItem{"N1", "", "", "", ""},
    MenuItem{"Selectall1", "Select all", "Ctrl+A", "", "", &Tfrmnumora::Selectall1},
    MenuItem{"Delete1", "Delete", "Ctrl+Del", "", "", &Tfrmnumora::Delete1},
};

constexpr std::array kNumber = {
    MenuItem{"abs1", "abs()", "", FunctionCall("abs()"), ""},
    MenuItem{"sqrt1", "sqrt()", "", "", "sbsqrt"},
    MenuItem{"x2", "x\u00B2", "", "", "sbsqr"},
};

constexpr std::array kTrigonometry = {
    MenuItem{"sin1", "sin()", "", "", "sbsin"},
    MenuItem{"cos1", "cos()", "", "", "sbcos"},
    MenuItem{"tan1", "tan()", "", "", "sbtan"},
    MenuItem{"csc1", "csc()", "", FunctionCall("csc()"), ""},
    MenuItem{"sec1", "sec()", "", FunctionCall("sec()"), ""},
    MenuItem{"cot1", "cot()", "", FunctionCall("cot()"), ""},
    MenuItem{"asin1", "asin()", "", FunctionCall("asin()"), ""},
    MenuItem{"acos1", "acos()", "", FunctionCall("acos()"), ""},
    MenuItem{"atan1", "atan()", "", FunctionCall("atan()"), ""},
    MenuItem{"acsc1", "acsc()", "", FunctionCall("acsc()"), ""},
    MenuItem{"asec1", "asec()", "", FunctionCall("asec()"), ""},
    MenuItem{"acot1", "acot()", "", FunctionCall("acot()"), ""},
};

constexpr std::array kBase = {
    MenuItem{"ln1", "ln()", "", "", "sbln"},
    MenuItem{"log1", "log()", "", "", "sblog"},
    MenuItem{"exp1", "exp()", "", FunctionCall("exp()"), ""},
};

constexpr std::array kHyperbolic = {
    MenuItem{"sinh1", "sinh()", "", FunctionCall("sinh()"), ""},
    MenuItem{"cosh1", "cosh()", "", FunctionCall("cosh()"), ""},
    MenuItem{"tanh1", "tanh()", "", FunctionCall("tanh()"), ""},
    MenuItem{"csch1", "csch()", "", FunctionCall("csch()"), ""},
    MenuItem{"sech1", "sech()", "", FunctionCall("sech()"), ""},
    MenuItem{"coth1", "coth()", "", FunctionCall("coth()"), ""},
    MenuItem{"asinh1", "asinh()", "", FunctionCall("asinh()"), ""},
    MenuItem{"acosh1", "acosh()", "", FunctionCall("acosh()"), ""},
    MenuItem{"atanh1", "atanh()", "", FunctionCall("atanh()"), ""},
    MenuItem{"acsch1", "acsch()", "", FunctionCall("acsch()"), ""},
    MenuItem{"asech1", "asech()", "", FunctionCall("asech()"), ""},
    MenuItem{"acoth1", "acoth()", "", FunctionCall("acoth()"), ""},
};

constexpr std::array kProbability = {
    MenuItem{"nfact", "n!", "", "", "sbfactorial"},
    MenuItem{"nPr1", "nPr", "", "p", ""},
    MenuItem{"nCr1", "nCr", "", "c", ""},
    MenuItem{"randn1", "rand(n)", "", FunctionCall("rand()"), ""},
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
    MenuItem{"Copy", "Copy", "Ctrl+C", "", "", &Tfrmnumora::Copy},
    MenuItem{"Add", "Add", "Ctrl+A", "", "", &Tfrmnumora::Add},
};

}  // namespace

std::span<const Submenu> CommandMenu() {
    return kCommandMenu;
}

std::span<const MenuItem> HistoryMenu() {
    return kHistoryMenu;
}

}  // namespace numora
