// When the items of the popup menus are enabled. The same rules decide whether an item's shortcut
// acts at the moment of the key.
#pragma once

namespace numora {

// Add and Copy of a list's menu, which act on its chosen row: on with a chosen row, off with rows
// but none chosen; an empty list keeps the current state.
bool RowItemsEnabled(int rowCount, bool rowChosen, bool current);

// The command line menu's Edit items.
struct CommandMenuState {
    bool copy = false;
    bool cut = false;
    bool paste = false;
    bool selectAll = true;
    bool del = true;
    // While the command line has an edit to take back, or one taken back to do again.
    bool undo = false;
    bool redo = false;

    bool operator==(const CommandMenuState&) const = default;
};

// As the window starts: Paste while the clipboard holds text, Copy and Cut off, the rest on.
CommandMenuState InitialCommandMenuState(bool clipboardHasText);

// As the menu opens: Copy, Cut and Delete with a selection, Paste while the clipboard holds text,
// Select all while the line holds text.
CommandMenuState CommandMenuStateFor(bool clipboardHasText, bool lineEmpty, int selectionLength);

}  // namespace numora
