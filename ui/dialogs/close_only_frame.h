// The frame of a fixed-size modal box: a title and a close button, no minimising or maximising.
// A modal box blocks the window it belongs to, so minimising it would leave that window blocked
// with nothing to answer. Window managers that read the box's hints offer no minimising; for
// those that offer it anyway, the box comes straight back.
#pragma once

class QDialog;

namespace numora {

void UseCloseOnlyFrame(QDialog& dialog);

}  // namespace numora
