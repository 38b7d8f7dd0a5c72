/*
 * Holds the contents of the two popup menus as constant tables and hands them out as views. The
 * command line's menu has two levels, submenus that each point to an array of rows, while the
 * history list's menu is a single flat array. CalculatorWindow::BuildMenus reads both and turns
 * the rows into items with translated captions, triggers and conditions. The tables stay in source
 * English and know nothing of the window: a row names a command or carries a token, and the window
 * decides what that does.
 */
#include "ui/main/menu_items.h"

#include <QtGlobal>
#include <array>

#include "engine/functions.h"
#include "ui/common/menu_rules.h"

namespace numora {

// The row arrays are static so that the spans in kCommandMenu can point to them in a constant
// expression and stay valid after the return. Each entry spells out its type because std::array
// deduces its element type and length from the list; a new row needs no count changed.
std::span<const Submenu> CommandMenuRows() {
    // Each item names both its command and the flag that enables it, and the two must be kept in
    // step: a wrong flag would still compile, as all of them are bool members. Delete uses del
    // because delete is a C++ keyword.
    static constexpr std::array kEdit = {
        MenuRow{.name = "commandUndo",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Undo"),
                .shortcut = "Ctrl+Z",
                .command = WindowCommand::Undo,
                .state = &CommandMenuState::undo},
        MenuRow{.name = "commandRedo",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Redo"),
                .shortcut = "Ctrl+Y",
                .command = WindowCommand::Redo,
                .state = &CommandMenuState::redo},
        MenuRow{},  // separator
        MenuRow{.name = "commandCopy",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Copy"),
                .shortcut = "Ctrl+C",
                .command = WindowCommand::CopySelection,
                .state = &CommandMenuState::copy},
        MenuRow{.name = "commandCut",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Cut"),
                .shortcut = "Ctrl+X",
                .command = WindowCommand::CutSelection,
                .state = &CommandMenuState::cut},
        MenuRow{.name = "commandPaste",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Paste"),
                .shortcut = "Ctrl+V",
                .command = WindowCommand::PasteIntoLine,
                .state = &CommandMenuState::paste},
        MenuRow{},  // separator
        MenuRow{.name = "commandSelectAll",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Select all"),
                .shortcut = "Ctrl+A",
                .command = WindowCommand::SelectAll,
                .state = &CommandMenuState::selectAll},
        MenuRow{.name = "commandDelete",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Delete"),
                .shortcut = "Ctrl+Del",
                .command = WindowCommand::DeleteSelection,
                .state = &CommandMenuState::del},
    };

    static constexpr std::array kNumber = {
        MenuRow{.name = "absItem", .caption = "abs()", .token = FunctionCall("abs()")},
        MenuRow{.name = "sqrtItem", .caption = "sqrt()", .token = FunctionCall("sqrt()")},
        MenuRow{.name = "squareItem", .caption = "x\u00B2", .token = "\u00B2"},
    };

    // Six functions, then their six inverses in the same order. Caption and token are separate
    // strings, so a changed function name has to be changed in both.
    static constexpr std::array kTrigonometry = {
        MenuRow{.name = "sinItem", .caption = "sin()", .token = FunctionCall("sin()")},
        MenuRow{.name = "cosItem", .caption = "cos()", .token = FunctionCall("cos()")},
        MenuRow{.name = "tanItem", .caption = "tan()", .token = FunctionCall("tan()")},
        MenuRow{.name = "cscItem", .caption = "csc()", .token = FunctionCall("csc()")},
        MenuRow{.name = "secItem", .caption = "sec()", .token = FunctionCall("sec()")},
        MenuRow{.name = "cotItem", .caption = "cot()", .token = FunctionCall("cot()")},
        MenuRow{.name = "asinItem", .caption = "asin()", .token = FunctionCall("asin()")},
        MenuRow{.name = "acosItem", .caption = "acos()", .token = FunctionCall("acos()")},
        MenuRow{.name = "atanItem", .caption = "atan()", .token = FunctionCall("atan()")},
        MenuRow{.name = "acscItem", .caption = "acsc()", .token = FunctionCall("acsc()")},
        MenuRow{.name = "asecItem", .caption = "asec()", .token = FunctionCall("asec()")},
        MenuRow{.name = "acotItem", .caption = "acot()", .token = FunctionCall("acot()")},
    };

    // FunctionCall runs during compilation here, since the array is constexpr; an argument it
    // cannot evaluate as a constant stops the build.
    static constexpr std::array kBase = {
        MenuRow{.name = "lnItem", .caption = "ln()", .token = FunctionCall("ln()")},
        MenuRow{.name = "logItem", .caption = "log()", .token = FunctionCall("log()")},
        MenuRow{.name = "expItem", .caption = "exp()", .token = FunctionCall("exp()")},
    };

    // Ordered as the trigonometry rows are, with the h added to each name.
    static constexpr std::array kHyperbolic = {
        MenuRow{.name = "sinhItem", .caption = "sinh()", .token = FunctionCall("sinh()")},
        MenuRow{.name = "coshItem", .caption = "cosh()", .token = FunctionCall("cosh()")},
        MenuRow{.name = "tanhItem", .caption = "tanh()", .token = FunctionCall("tanh()")},
        MenuRow{.name = "cschItem", .caption = "csch()", .token = FunctionCall("csch()")},
        MenuRow{.name = "sechItem", .caption = "sech()", .token = FunctionCall("sech()")},
        MenuRow{.name = "cothItem", .caption = "coth()", .token = FunctionCall("coth()")},
        MenuRow{.name = "asinhItem", .caption = "asinh()", .token = FunctionCall("asinh()")},
        MenuRow{.name = "acoshItem", .caption = "acosh()", .token = FunctionCall("acosh()")},
        MenuRow{.name = "atanhItem", .caption = "atanh()", .token = FunctionCall("atanh()")},
        MenuRow{.name = "acschItem", .caption = "acsch()", .token = FunctionCall("acsch()")},
        MenuRow{.name = "asechItem", .caption = "asech()", .token = FunctionCall("asech()")},
        MenuRow{.name = "acothItem", .caption = "acoth()", .token = FunctionCall("acoth()")},
    };

    // The captions show a pattern with its operands, the tokens only what is inserted: n! gives !,
    // nPr gives p and nCr gives c. For rand(n) the token is made from rand(), without the n.
    static constexpr std::array kProbability = {
        MenuRow{.name = "factorialItem", .caption = "n!", .token = "!"},
        MenuRow{.name = "permutationsItem", .caption = "nPr", .token = "p"},
        MenuRow{.name = "combinationsItem", .caption = "nCr", .token = "c"},
        MenuRow{.name = "randomItem", .caption = "rand(n)", .token = FunctionCall("rand()")},
    };

    // Has to come after the row arrays it refers to. The empty Submenu sets Edit apart from the
    // submenus that insert tokens; BuildMenus passes it on like the others, with no caption and no
    // items.
    static constexpr std::array kCommandMenu = {
        Submenu{.name = "editMenu",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Edit"),
                .rows = kEdit},
        Submenu{},  // separator
        Submenu{.name = "numberMenu",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Number"),
                .rows = kNumber},
        Submenu{.name = "trigonometryMenu",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Trigonometry"),
                .rows = kTrigonometry},
        Submenu{.name = "baseMenu",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Base"),
                .rows = kBase},
        Submenu{.name = "hyperbolicMenu",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Hyperbolic"),
                .rows = kHyperbolic},
        Submenu{.name = "probabilityMenu",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Probability"),
                .rows = kProbability},
    };
    return kCommandMenu;
}

// No row sets a state here, because BuildMenus chooses the condition by command. A new row gets
// the selected-line condition unless that switch is given a case for its command.
std::span<const MenuRow> HistoryMenuRows() {
    // Ctrl+C, Ctrl+A and Ctrl+Z also stand in the command line's menu with other commands; Ctrl+A
    // selects all there and adds a line here. They rely on each menu being attached to its own
    // widget.
    static constexpr std::array kHistoryMenu = {
        MenuRow{.name = "historyCopy",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Copy"),
                .shortcut = "Ctrl+C",
                .command = WindowCommand::CopyLine},
        MenuRow{.name = "historyAdd",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Add"),
                .shortcut = "Ctrl+A",
                .command = WindowCommand::CopyAndAddLine},
        MenuRow{.name = "historyFind",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Find\u2026"),
                .shortcut = "Ctrl+F",
                .command = WindowCommand::Find},
        MenuRow{},  // separator
        MenuRow{.name = "historyUndoClearAll",
                .caption = QT_TRANSLATE_NOOP("numora::PopupMenu", "Undo clear all"),
                .shortcut = "Ctrl+Z",
                .command = WindowCommand::UndoClearAll},
    };
    return kHistoryMenu;
}

}  // namespace numora
