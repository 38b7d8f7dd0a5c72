#include "ui/dialogs/link_label.h"

#include <QMouseEvent>

#include "ui/common/readable_colors.h"

namespace numora {

LinkLabel::LinkLabel(const QString& text, const QString& hint, QWidget* parent)
    : QLabel(text, parent) {
    ShowLinkColor();
    setCursor(Qt::PointingHandCursor);
    setToolTip(hint);
}

// The palette's link colour, or its text colour where a palette's link colour does not read on
// its window colour.
void LinkLabel::ShowLinkColor() {
    const QPalette& colors = palette();
    const QPalette::ColorRole role =
        Readable(colors.color(QPalette::Link), colors.color(QPalette::Window))
            ? QPalette::Link
            : QPalette::WindowText;
    // A new role is itself a change of palette.
    if (role != foregroundRole())
        setForegroundRole(role);
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowLinkColor();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace numora
