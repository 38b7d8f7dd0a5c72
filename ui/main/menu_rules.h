// When the items of the two popup menus are enabled. The same rules decide whether an item's
// shortcut acts at the moment of the key.
#pragma once

namespace numora {

// The command line menu's Edit items.
struct CommandMenuState {
    bool copy = false;
    bool cut = false;
    bool paste = false;
    bool selectAll = true;
    bool del = true;

    bool operator==(const CommandMenuState&) const = default;
};

// As the window starts: Paste while the clipboard holds text, Copy and Cut off, the rest on.
CommandMenuState InitialCommandMenuState(bool clipboardHasText);

// As the menu opens: Copy, Cut and Delete with a selection, Paste while the clipboard holds text,
// Select all while the line holds text.
CommandMenuState CommandMenuStateFor(bool clipboardHasText, bool lineEmpty, int selectionLength);

// The history menu's Copy and Add, both off as the window starts.
struct HistoryMenuState {
    bool copy = false;
    bool add = false;

    bool operator==(const HistoryMenuState&) const = default;
};

// As the menu opens: on with a selected line, off without; an empty list keeps the current state.
HistoryMenuState HistoryMenuStateFor(int lineCount, bool lineSelected, HistoryMenuState current);

}  // namespace numora
