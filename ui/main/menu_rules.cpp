/*
 * Turns plain facts about the clipboard, the line and the selection into menu states, reading no
 * widget and keeping nothing between calls.
 */
#include "ui/main/menu_rules.h"

namespace numora {

CommandMenuState InitialCommandMenuState(bool clipboardHasText) {
    CommandMenuState state;
    state.paste = clipboardHasText;
    return state;
}

CommandMenuState CommandMenuStateFor(bool clipboardHasText, bool lineEmpty, int selectionLength) {
    // A length of 3 turns copy, cut and del on together; 0 turns them off.
    const bool selection = selectionLength != 0;
    return {.copy = selection,
            .cut = selection,
            .paste = clipboardHasText,
            .selectAll = !lineEmpty,
            .del = selection};
}

HistoryMenuState HistoryMenuStateFor(int lineCount, bool lineSelected, HistoryMenuState current) {
    if (lineCount == 0)
        return current;
    return {.copy = lineSelected, .add = lineSelected};
}

}  // namespace numora
