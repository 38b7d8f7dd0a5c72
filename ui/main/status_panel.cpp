/*
 * Sizes a label by its text, with the designed width as the lower limit.
 */
#include "ui/main/status_panel.h"

#include <algorithm>

#include "ui/common/ui_font.h"

namespace numora {

StatusPanel::StatusPanel(int designedWidth, QWidget* parent)
    : QLabel(parent), designedWidth_(designedWidth) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setIndent(UiPixels(2));
}

QSize StatusPanel::sizeHint() const {
    QSize size = QLabel::sizeHint();
    // Designed for 80, a text needing 95 gets 95.
    size.setWidth(std::max(size.width(), designedWidth_));
    return size;
}

}  // namespace numora
