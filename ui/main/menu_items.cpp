#include "ui/main/menu_items.h"

#include <array>

#include "engine/functions.h"
#include "ui/main/main_window.h"

namespace numora {
std::span<const Submenu> CommandMenu() {
    static constexpr std::array kEdit = {
        MenuItem{"commandCopy", "Copy", "Ctrl+C", "", "", &CalculatorWindow::commandCopy_},
        MenuItem{"commandCut", "Cut", "Ctrl+X", "", "", &CalculatorWindow::commandCut_},
        MenuItem{"commandPaste", "Paste", "Ctrl+V", "", "", &CalculatorWindow::commandPaste_},
        MenuItem{"N1", "", "", "", ""},
        MenuItem{"commandSelectAll", "Select all", "Ctrl+A", "", "",
                 &CalculatorWindow::commandSelectAll_},
        MenuItem{"commandDelete", "Delete", "Ctrl+Del", "", "", &CalculatorWindow::commandDelete_},
    };

    static constexpr std::array kNumber = {
        MenuItem{"absItem", "abs()", "", FunctionCall("abs()"), ""},
        MenuItem{"sqrtItem", "sqrt()", "", "", "sqrtButton"},
        MenuItem{"squareItem", "x\u00B2", "", "", "squareButton"},
    };

    static constexpr std::array kTrigonometry = {
        MenuItem{"sinItem", "sin()", "", "", "sinButton"},
        MenuItem{"cosItem", "cos()", "", "", "cosButton"},
        MenuItem{"tanItem", "tan()", "", "", "tanButton"},
        MenuItem{"cscItem", "csc()", "", FunctionCall("csc()"), ""},
        MenuItem{"secItem", "sec()", "", FunctionCall("sec()"), ""},
        MenuItem{"cotItem", "cot()", "", FunctionCall("cot()"), ""},
        MenuItem{"asinItem", "asin()", "", FunctionCall("asin()"), ""},
        MenuItem{"acosItem", "acos()", "", FunctionCall("acos()"), ""},
        MenuItem{"atanItem", "atan()", "", FunctionCall("atan()"), ""},
        MenuItem{"acscItem", "acsc()", "", FunctionCall("acsc()"), ""},
        MenuItem{"asecItem", "asec()", "", FunctionCall("asec()"), ""},
        MenuItem{"acotItem", "acot()", "", FunctionCall("acot()"), ""},
    };

    static constexpr std::array kBase = {
        MenuItem{"lnItem", "ln()", "", "", "lnButton"},
        MenuItem{"logItem", "log()", "", "", "logButton"},
        MenuItem{"expItem", "exp()", "", FunctionCall("exp()"), ""},
    };

    static constexpr std::array kHyperbolic = {
        MenuItem{"sinhItem", "sinh()", "", FunctionCall("sinh()"), ""},
        MenuItem{"coshItem", "cosh()", "", FunctionCall("cosh()"), ""},
        MenuItem{"tanhItem", "tanh()", "", FunctionCall("tanh()"), ""},
        MenuItem{"cschItem", "csch()", "", FunctionCall("csch()"), ""},
        MenuItem{"sechItem", "sech()", "", FunctionCall("sech()"), ""},
        MenuItem{"cothItem", "coth()", "", FunctionCall("coth()"), ""},
        MenuItem{"asinhItem", "asinh()", "", FunctionCall("asinh()"), ""},
        MenuItem{"acoshItem", "acosh()", "", FunctionCall("acosh()"), ""},
        MenuItem{"atanhItem", "atanh()", "", FunctionCall("atanh()"), ""},
        MenuItem{"acschItem", "acsch()", "", FunctionCall("acsch()"), ""},
        MenuItem{"asechItem", "asech()", "", FunctionCall("asech()"), ""},
        MenuItem{"acothItem", "acoth()", "", FunctionCall("acoth()"), ""},
    };

    static constexpr std::array kProbability = {
        MenuItem{"factorialItem", "n!", "", "", "factorialButton"},
        MenuItem{"permutationsItem", "nPr", "", "p", ""},
        MenuItem{"combinationsItem", "nCr", "", "c", ""},
        MenuItem{"randomItem", "rand(n)", "", FunctionCall("rand()"), ""},
    };

    static constexpr std::array kCommandMenu = {
        Submenu{"editMenu", "Edit", kEdit},
        Submenu{"N5", "", {}},
        Submenu{"numberMenu", "Number", kNumber},
        Submenu{"trigonometryMenu", "Trigonometry", kTrigonometry},
        Submenu{"baseMenu", "Base", kBase},
        Submenu{"hyperbolicMenu", "Hyperbolic", kHyperbolic},
        Submenu{"probabilityMenu", "Probability", kProbability},
    };
    return kCommandMenu;
}

std::span<const MenuItem> HistoryMenu() {
    static constexpr std::array kHistoryMenu = {
        MenuItem{"historyCopy", "Copy", "Ctrl+C", "", "", &CalculatorWindow::historyCopy_},
        MenuItem{"historyAdd", "Add", "Ctrl+A", "", "", &CalculatorWindow::historyAdd_},
    };
    return kHistoryMenu;
}

}  // namespace numora
