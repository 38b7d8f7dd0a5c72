#include "ui/common/ui_font.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace numora {
namespace {

// The size of the desktops' usual interface font, from which the windows are designed: Windows'
// Segoe UI 9; elsewhere GNOME's Cantarell 11, above KDE's 10 and Qt's own 9.
#ifdef Q_OS_WIN
constexpr qreal kUsualPointSize = 9;
#else
constexpr qreal kUsualPointSize = 11;
#endif

// A font given in pixels counts at the 96 dots per inch the windows are designed at.
qreal PointSizeOf(const QFont& font) {
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() * 72.0 / 96.0;
}

}  // namespace

qreal UiScale() {
    return std::max<qreal>(1, PointSizeOf(QGuiApplication::font()) / kUsualPointSize);
}

qreal UiPointSize(qreal designed) {
    return designed * UiScale();
}

QFont UiFont(qreal pointSize, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(UiPointSize(pointSize));
    font.setBold(bold);
    return font;
}

int UiPixels(int designed) {
    return static_cast<int>(std::lround(designed * UiScale()));
}

QSize UiPixels(QSize designed) {
    return {UiPixels(designed.width()), UiPixels(designed.height())};
}

QMargins UiPixels(const QMargins& designed) {
    return {UiPixels(designed.left()), UiPixels(designed.top()), UiPixels(designed.right()),
            UiPixels(designed.bottom())};
}

}  // namespace numora
