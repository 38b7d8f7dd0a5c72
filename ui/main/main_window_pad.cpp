// The pad and the tool buttons, built from their table.
#include <QFontMetrics>
#include <QToolButton>

#include "engine/engine_settings.h"
#include "ui/main/main_window.h"
#include "ui/main/pad_buttons.h"
#include "ui/main/token_insertion.h"

namespace numora {
namespace {

constexpr int kPictureSize = 24;
constexpr int kCaptionMargin = 8;

// A caption wider than its button is set condensed, so that it fits with the wider desktop fonts.
QFont ButtonFontFrom(const QFont& windowFont, const PadButton& spec) {
    QFont font = windowFont;
    if (spec.font.pointSize > 0) {
        font.setPointSize(spec.font.pointSize);
    }
    font.setBold(spec.font.bold);
    const QString caption = QString::fromUtf8(spec.face).remove(QLatin1Char('&'));
    if (QFontMetrics(font).horizontalAdvance(caption) > spec.width - kCaptionMargin) {
        font.setStretch(QFont::SemiCondensed);
    }
    return font;
}

}  // namespace

void Tfrmnumora::BuildPad() {
    for (const PadButton& spec : PadButtons()) {
        auto* button = new QToolButton(centralWidget());
        button->setObjectName(QString::fromUtf8(spec.name));
        button->setGeometry(spec.left, spec.top, spec.width, kButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(ButtonFontFrom(font(), spec));
        if (*spec.picture != '\0') {
            button->setIcon(QIcon(QString::fromUtf8(spec.picture)));
            button->setIconSize(QSize(kPictureSize, kPictureSize));
        } else {
            button->setText(QString::fromUtf8(spec.face));
        }
        button->setToolTip(QString::fromUtf8(spec.toolTip));
        const AccessibleText accessible = PadButtonAccessibleText(spec.name);
        button->setAccessibleName(QString::fromUtf8(accessible.name));
        button->setAccessibleDescription(QString::fromUtf8(accessible.description));

        if (*spec.token != '\0') {
            connect(button, &QToolButton::clicked, this,
                    [this, &spec] { InsertTokenClick(spec.token, spec.advance); });
        } else {
            connect(button, &QToolButton::clicked, this, HandlerFor(spec.name));
        }
    }
}

// The engine reads numbers with the locale's decimal separator, so the pad writes them with it.
void Tfrmnumora::sbdotClick() {
    InsertToken(*edtcommand, QString(QLatin1Char(LocaleDecimalSeparator())), 1);
}

}  // namespace numora
