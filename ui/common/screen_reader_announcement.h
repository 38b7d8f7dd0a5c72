// Tells screen readers a short message, such as a new result, while the focus stays where it is.
#pragma once

class QString;
class QWidget;

namespace numora {

// Has screen readers speak message for source, the control the user works in, without moving the
// focus from it. Each call is spoken, even when the message repeats the last one.
void AnnounceToScreenReaders(QWidget& source, const QString& message);

}  // namespace numora
