#include "ui/common/ui_font.h"

#include <QFontDatabase>

namespace numora {

QFont UiFont(int pointSize, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace numora
