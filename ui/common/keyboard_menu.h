// Opening a control's popup menu from the keyboard: Shift+F10 or the Menu key, as everywhere on
// the desktop.
#pragma once

#include <QPoint>

class QKeyEvent;
class QWidget;

namespace numora {

// The key opens the popup menu of the control that has the focus.
bool OpensPopupMenu(const QKeyEvent& key);

// Where a menu opened from the keyboard appears, on the screen: below the caret of an edit
// field, below the current row of a list, otherwise at the control's top-left corner.
QPoint KeyboardMenuPosition(const QWidget& control);

}  // namespace numora
