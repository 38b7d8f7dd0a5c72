// The desktop's own user-interface font, at the point sizes the windows are designed for.
#pragma once

#include <QFont>

namespace numora {

QFont UiFont(int pointSize, bool bold = false);

}  // namespace numora
