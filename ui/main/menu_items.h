// The rows of the command line's popup menu and of the history list's popup menu.
#pragma once

#include <span>
#include <string_view>

#include "ui/main/window_commands.h"

namespace numora {

struct CommandMenuState;

// The captions are English: words are marked for translation in this context, function names are
// not and stay as they are.
inline constexpr char kMenuContext[] = "numora::PopupMenu";

// An item of a menu; a row without a caption is a separator.
struct MenuRow {
    const char* name = "";      // the object name
    const char* caption = "";   // UTF-8
    const char* shortcut = "";  // as QKeySequence reads it ("Ctrl+C"), or empty
    // The item runs the command or, without one, inserts the token (UTF-8) at the caret.
    WindowCommand command = WindowCommand::None;
    std::string_view token = {};
    // The command line's state that enables the item; none: always enabled.
    bool CommandMenuState::*state = nullptr;
};

// A submenu of the command line's menu; one without a caption is a separator between them.
struct Submenu {
    const char* name = "";
    const char* caption = "";
    std::span<const MenuRow> rows = {};
};

// The command line's menu, from top to bottom.
std::span<const Submenu> CommandMenuRows();

// The history list's menu, from top to bottom.
std::span<const MenuRow> HistoryMenuRows();

}  // namespace numora
