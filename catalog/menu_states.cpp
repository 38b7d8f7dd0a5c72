/*
 * Decides from a list's state whether its row items are enabled.
 */
#include "catalog/menu_states.h"

namespace numora {

bool RowItemsEnabled(int rowCount, bool rowSelected, bool listFocused, bool current) {
    if (rowCount == 0)
        return current;
    return rowSelected && listFocused;
}

}  // namespace numora
