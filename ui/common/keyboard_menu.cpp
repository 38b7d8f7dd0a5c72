/*
 * Recognises the keys that ask for a popup menu and finds the menu's screen point by the kind of
 * control.
 */
#include "ui/common/keyboard_menu.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace numora {

bool OpensPopupMenu(const QKeyEvent& key) {
    // The keypad flag is ignored, but another extra modifier, such as Ctrl, makes the key no
    // match.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

QPoint KeyboardMenuPosition(const QWidget& control) {
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return field->mapToGlobal(
            field->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
    if (const auto* list = qobject_cast<const QAbstractItemView*>(&control)) {
        const QRect row = list->visualRect(list->currentIndex());
        // Without a current row the rectangle is invalid, and the viewport's corner serves.
        const QPoint at = row.isValid() ? row.bottomLeft() : QPoint(0, 0);
        return list->viewport()->mapToGlobal(at);
    }
    return control.mapToGlobal(QPoint(0, 0));
}

}  // namespace numora
