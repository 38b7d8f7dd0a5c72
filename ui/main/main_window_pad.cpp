// The pad and the tool buttons, built from their table.
#include <QFontMetrics>
#include <QToolButton>

#include "engine/engine_settings.h"
#include "ui/main/main_window.h"
#include "ui/main/pad_buttons.h"

namespace numora {
namespace {

constexpr int kPictureSize = 24;
constexpr int kCaptionMargin = 8;

// A caption wider than its button is set condensed, so that it fits with the wider desktop fonts.
QFont ButtonFontFrom(const QFont& windowFont, const PadButton& row) {
    QFont font = windowFont;
    if (row.font.pointSize > 0) {
        font.setPointSize(row.font.pointSize);
    }
    font.setBold(row.font.bold);
    const QString caption = QString::fromUtf8(row.face).remove(QLatin1Char('&'));
    if (QFontMetrics(font).horizontalAdvance(caption) > row.place.width - kCaptionMargin) {
        font.setStretch(QFont::SemiCondensed);
    }
    return font;
}

}  // namespace

void CalculatorWindow::BuildPad() {
    for (const PadButton& row : PadButtons()) {
        auto* button = new QToolButton(centralWidget());
        button->setObjectName(QString::fromUtf8(row.name));
        button->setGeometry(row.place.left, row.place.top, row.place.width, kButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(ButtonFontFrom(font(), row));
        if (*row.picture != '\0') {
            button->setIcon(QIcon(QString::fromUtf8(row.picture)));
            button->setIconSize(QSize(kPictureSize, kPictureSize));
        } else {
            button->setText(QString::fromUtf8(row.face));
        }
        button->setToolTip(QString::fromUtf8(row.toolTip));
        button->setAccessibleName(QString::fromUtf8(row.accessibleName));
        button->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));

        if (row.handler != nullptr) {
            connect(button, &QToolButton::clicked, this, row.handler);
        } else {
            connect(button, &QToolButton::clicked, this,
                    [this, &row] { InsertTokenAtCaret(row.token); });
        }
    }
}

// The engine reads numbers with the locale's decimal separator, so the pad writes them with it.
void CalculatorWindow::InsertDecimalSeparator() {
    InsertIntoCommandLine(QString(QLatin1Char(LocaleDecimalSeparator())), 1);
}

}  // namespace numora
