// The items of the command line's popup menu and of the history list's popup menu.
#pragma once

#include <span>
#include <string_view>

class QAction;

namespace numora {

class CalculatorWindow;

struct MenuItem {
    const char* name;
    const char* caption;     // UTF-8; empty for a separator
    const char* shortcut;    // as QKeySequence reads it ("Ctrl+C"), or empty
    std::string_view token;  // UTF-8 text the item inserts at the caret, or empty
    const char* button;      // the pad button whose press the item stands for, or empty
    QAction* CalculatorWindow::*member =
        nullptr;  // the window's member that keeps the item, if any
};

// A submenu of the command line's menu; one without a caption is a separator between them.
struct Submenu {
    const char* name;
    const char* caption;
    std::span<const MenuItem> items;
};

// commandMenu_, from top to bottom.
std::span<const Submenu> CommandMenu();

// historyMenu_, from top to bottom.
std::span<const MenuItem> HistoryMenu();

}  // namespace numora
