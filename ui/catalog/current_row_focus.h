// Screen readers told of a list's current row whenever the list takes the focus. Qt tells them
// of the list alone, which they then call by its name and its number of rows, not by its row.
#pragma once

class QListWidget;

namespace numora {

void TellCurrentRowOnFocus(QListWidget& list);

}  // namespace numora
