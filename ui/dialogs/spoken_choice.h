// A drop-down list's chosen item told to screen readers where they would not say it. Qt on Linux
// names a drop-down list by its chosen item; a screen reader such as Orca then calls the list by
// its label instead and never says the item, neither as the list takes the focus nor after the
// user changes it.
#pragma once

class QComboBox;

namespace numora {

// Announces the list's chosen item as it takes the focus and as the user changes it, while its
// accessible name is that item rather than its own name.
void SpeakChosenItem(QComboBox& list);

}  // namespace numora
