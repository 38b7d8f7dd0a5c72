/*
 * Works out enabled states from plain values and touches no widget, so the caller supplies the
 * state of clipboard, list and line.
 */
#include "ui/common/menu_rules.h"

namespace numora {

bool RowItemsEnabled(int rowCount, bool rowChosen, bool current) {
    if (rowCount == 0)
        return current;
    return rowChosen;
}

CommandMenuState InitialCommandMenuState(bool clipboardHasText) {
    CommandMenuState state;
    state.paste = clipboardHasText;
    return state;
}

CommandMenuState CommandMenuStateFor(bool clipboardHasText, bool lineEmpty, int selectionLength) {
    const bool selection = selectionLength != 0;
    // Undo and redo are not named here, so they come back off.
    return {.copy = selection,
            .cut = selection,
            .paste = clipboardHasText,
            .selectAll = !lineEmpty,
            .del = selection};
}

}  // namespace numora
