#include "ui/dialogs/spoken_choice.h"

#include <QAccessible>
#include <QComboBox>

#include "ui/common/after_focus_in.h"
#include "ui/common/screen_reader_announcement.h"

namespace numora {
namespace {

// Where the name a screen reader reads is the list's own, it says the item as the list's value.
bool NamedByItsItem(QComboBox& list) {
    return QAccessible::queryAccessibleInterface(&list)->text(QAccessible::Name) !=
           list.accessibleName();
}

void SpeakWhileFocused(QComboBox& list) {
    if (list.hasFocus() && list.currentIndex() >= 0 && NamedByItsItem(list))
        AnnounceToScreenReaders(list, list.currentText());
}

}  // namespace

void SpeakChosenItem(QComboBox& list) {
    AfterFocusIn(list, [&list] { SpeakWhileFocused(list); });
    // Only the user's changes: the list has the focus then.
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list,
                     [&list] { SpeakWhileFocused(list); });
}

}  // namespace numora
