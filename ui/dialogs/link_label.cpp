#include "ui/dialogs/link_label.h"

#include <QMouseEvent>

namespace numora {

LinkLabel::LinkLabel(const QString& text, const QString& hint, QWidget* parent)
    : QLabel(text, parent) {
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
    setToolTip(hint);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace numora
