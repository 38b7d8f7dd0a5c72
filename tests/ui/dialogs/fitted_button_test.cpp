#include "ui/dialogs/fitted_button.h"

#include <gtest/gtest.h>

#include <QStyle>

#include "ui/common/ui_font.h"

namespace numora {
namespace {

// Against a plain push button of the same face: the same height, and the same width too once the
// text is wider than the style's minimum for buttons; narrower below it.
TEST(FittedButton, NeedsWhatAPushButtonNeedsWithoutTheStylesMinimumWidth) {
    QWidget window;
    for (const bool withIcon : {false, true}) {
        const QIcon icon =
            withIcon ? window.style()->standardIcon(QStyle::SP_DialogCancelButton) : QIcon();
        for (const int points : {8, 30}) {
            SCOPED_TRACE(testing::Message() << points << " points, icon " << withIcon);
            window.setFont(UiFont(points));
            const QSize plain = QPushButton(icon, QStringLiteral("&Cancel"), &window).sizeHint();
            const QSize fitted = FittedButton(icon, QStringLiteral("&Cancel"), &window).sizeHint();
            EXPECT_EQ(fitted.height(), plain.height());
            if (points == 8)
                EXPECT_LT(fitted.width(), plain.width());
            else
                EXPECT_EQ(fitted.width(), plain.width());
        }
    }
}

}  // namespace
}  // namespace numora
