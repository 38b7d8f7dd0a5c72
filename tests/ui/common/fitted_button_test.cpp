#include "ui/common/fitted_button.h"

#include <gtest/gtest.h>

#include <QStyle>

#include "ui/common/ui_font.h"

namespace numora {
namespace {

// Against a plain push button of the same face: the same height, and the same width too once the
// text is wider than the style's minimum for buttons (some 75 to 80 pixels); narrower below it.
TEST(FittedButton, NeedsWhatAPushButtonNeedsWithoutTheStylesMinimumWidth) {
    QWidget window;
    const struct {
        const char* text;
        int points;
        bool belowMinimum;
    } faces[] = {{"&OK", 8, true}, {"&Cancel", 30, false}};
    for (const bool withIcon : {false, true}) {
        const QIcon icon =
            withIcon ? window.style()->standardIcon(QStyle::SP_DialogCancelButton) : QIcon();
        for (const auto& face : faces) {
            SCOPED_TRACE(testing::Message()
                         << face.text << " " << face.points << " points, icon " << withIcon);
            window.setFont(UiFont(face.points));
            const QString text = QString::fromLatin1(face.text);
            const QSize plain = QPushButton(icon, text, &window).sizeHint();
            const QSize fitted = FittedButton(icon, text, &window).sizeHint();
            EXPECT_EQ(fitted.height(), plain.height());
            if (face.belowMinimum)
                EXPECT_LT(fitted.width(), plain.width());
            else
                EXPECT_EQ(fitted.width(), plain.width());
        }
    }
}

}  // namespace
}  // namespace numora
