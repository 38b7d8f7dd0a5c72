// The pictures of the pad's arrow buttons, drawn as outlines in one colour at whatever size the
// button shows them: a left arrow with a shaft for Back, hollow triangles for the others.
#pragma once

#include <QColor>
#include <QIcon>

#include "ui/main/pad_buttons.h"

namespace numora {

// The picture of face, one of PadFace's pictures (Back, Up, Left, Right, Down).
QIcon PadPicture(PadFace face, const QColor& color);

}  // namespace numora
