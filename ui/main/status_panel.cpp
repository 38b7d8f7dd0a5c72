#include "ui/main/status_panel.h"

#include <algorithm>

namespace numora {

StatusPanel::StatusPanel(int designedWidth, QWidget* parent)
    : QLabel(parent), designedWidth_(designedWidth) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setIndent(2);
}

QSize StatusPanel::sizeHint() const {
    QSize size = QLabel::sizeHint();
    size.setWidth(std::max(size.width(), designedWidth_));
    return size;
}

}  // namespace numora
