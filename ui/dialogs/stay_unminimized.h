// A modal box blocks the window it belongs to, so minimising it would leave that window blocked
// with nothing to answer. Window managers that read the box's hints offer no minimising; for
// those that offer it anyway, the box comes straight back.
#pragma once

class QDialog;

namespace numora {

void StayUnminimized(QDialog& dialog);

}  // namespace numora
