// The name a screen reader says for a control. Qt on Linux names a drop-down list by its chosen
// item, and a screen reader then says the name of what labels it: its label, or else its box.
#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QWidget>

namespace numora {

inline QString SpokenName(QWidget& control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    if (qobject_cast<QComboBox*>(&control)) {
        const auto labels = accessible->relations(QAccessible::Label);
        if (!labels.isEmpty())
            return labels.first().first->text(QAccessible::Name);
    }
    return accessible->text(QAccessible::Name);
}

}  // namespace numora
