// Makes the popup menus that a window opens reachable by screen readers while they are open.
// Qt leaves popups out of the accessible tree, so a menu and its items, though focused, could not
// be found from the application; here a window lists its open menus among its children.
#pragma once

namespace numora {

// Installs, once, the accessible interface that lists a main window's open menus.
void ExposeOpenMenusToScreenReaders();

}  // namespace numora
