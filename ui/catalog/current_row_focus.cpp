/*
 * Raises an accessibility focus event for a list's current row after the list takes the focus.
 */
#include "ui/catalog/current_row_focus.h"

#include <QAccessible>
#include <QListWidget>

#include "ui/common/after_focus_in.h"

namespace numora {

void TellCurrentRowOnFocus(QListWidget& list) {
    AfterFocusIn(list, [&list] {
        const int row = list.currentRow();
        // Row -1, meaning no current row, would stand for the list itself in the event.
        if (!list.hasFocus() || row < 0)
            return;
        QAccessibleEvent event(&list, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    });
}

}  // namespace numora
