// The items of the command line's popup menu and of the history list's popup menu.
#pragma once

#include <span>

namespace numora {

struct MenuItem {
    const char* name;
    const char* caption;   // UTF-8; empty for a separator
    const char* shortcut;  // as QKeySequence reads it ("Ctrl+C"), or empty
    const char* token;     // UTF-8 text the item inserts at the caret, or empty
    int advance;           // how far the caret moves past the insertion's start
    const char* button;    // the pad button whose press the item stands for, or empty
};

// A submenu of the command line's menu; one without a caption is a separator between them.
struct Submenu {
    const char* name;
    const char* caption;
    std::span<const MenuItem> items;
};

// pmcommand, from top to bottom.
std::span<const Submenu> CommandMenu();

// pmdisplay, from top to bottom.
std::span<const MenuItem> HistoryMenu();

}  // namespace numora
