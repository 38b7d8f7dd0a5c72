#include "ui/common/fitted_button.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace numora {

QSize FittedButton::sizeHint() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    QSize contents = fontMetrics().size(Qt::TextShowMnemonic, text());
    if (!icon().isNull()) {
        constexpr int kIconGap = 4;  // between the icon and the text, as QPushButton lays them out
        contents.rwidth() += option.iconSize.width() + kIconGap;
        contents.setHeight(std::max(contents.height(), option.iconSize.height()));
    }
    // Without its text the style adds the frame and margins only, not its width for text buttons.
    option.text.clear();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

}  // namespace numora
