// The pad and the tool buttons, built from their table.
#include <QToolButton>

#include "ui/main/main_window.h"
#include "ui/main/pad_buttons.h"

namespace numora {
namespace {

constexpr int kPictureSize = 24;

QFont ButtonFontFrom(const QFont& windowFont, const ButtonFont& spec) {
    QFont font = windowFont;
    if (spec.pointSize > 0)
        font.setPointSize(spec.pointSize);
    font.setBold(spec.bold);
    return font;
}

}  // namespace

void Tfrmnumora::BuildPad() {
    for (const PadButton& spec : PadButtons()) {
        auto* button = new QToolButton(centralWidget());
        button->setObjectName(QString::fromUtf8(spec.name));
        button->setGeometry(spec.left, spec.top, spec.width, kButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(ButtonFontFrom(font(), spec.font));
        if (spec.font.black) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, Qt::black);
            button->setPalette(palette);
        }
        if (*spec.picture != '\0') {
            button->setIcon(QIcon(QString::fromUtf8(spec.picture)));
            button->setIconSize(QSize(kPictureSize, kPictureSize));
        } else {
            button->setText(QString::fromUtf8(spec.face));
        }
        button->setToolTip(QString::fromUtf8(spec.toolTip));

        if (*spec.token != '\0') {
            connect(button, &QToolButton::clicked, this,
                    [this, &spec] { InsertTokenClick(spec.token, spec.advance); });
        } else {
            connect(button, &QToolButton::clicked, this, HandlerFor(spec.name));
        }
    }
}

}  // namespace numora
