// When the items of the catalog's popup menus are enabled. The same rules decide whether an item's
// shortcut acts at the moment of the key.
#pragma once

namespace numora {

// Add and Copy of a list's menu: on with a selected row, off with rows but none selected or, where
// focus counts, without the list's focus; an empty list keeps the current state.
bool RowItemsEnabled(int rowCount, bool rowSelected, bool listFocused, bool current);

}  // namespace numora
