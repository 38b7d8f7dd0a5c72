/*
 * Shows a real about box and checks its texts, its geometry, its links and its OK button. The
 * fixture swaps the application's URL opener for one that records, so a click on a link ends up in
 * a list the test can read instead of in a mail program or browser. The former opener is put back
 * after each test.
 */
#include "ui/dialogs/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/spoken_name.h"
#include "ui/common/url_opener.h"
#include "ui/dialogs/about_info.h"

namespace numora {
namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener is shared by the whole process and this one captures the fixture, so TearDown
        // must replace it before the fixture is destroyed.
        previous_ = SetUrlOpener([this](const QUrl& url) { opened_.push_back(url); });
        box_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
    }
    void TearDown() override { SetUrlOpener(std::move(previous_)); }

    QLabel* Label(const char* name) { return box_.findChild<QLabel*>(QLatin1String(name)); }
    QPushButton* Ok() { return box_.findChild<QPushButton*>(QStringLiteral("ok")); }

    AboutBox box_;
    std::vector<QUrl> opened_;
    UrlOpener previous_;
};

TEST_F(AboutBoxTest, ShowsTheLogoAndEveryTextWhole) {
    EXPECT_GE(box_.width(), 266);
    // QRect::bottom() is y + height - 1, hence the extra 1 to get the true gap of 10 pixels below
    // the button.
    EXPECT_EQ(box_.height() - Ok()->geometry().bottom() - 1, 10);  // as high as its lines need
    EXPECT_EQ(box_.windowTitle(), QStringLiteral("About Numora"));
    const QLabel* logo = Label("logo");
    ASSERT_FALSE(logo->pixmap().isNull());
    EXPECT_EQ(logo->pixmap().size(), QSize(71, 91));
    EXPECT_EQ(Label("nameAndVersion")->text(), QStringLiteral("Vantemor 0.0.5.9"));

    const QPushButton* ok = Ok();
    for (const QLabel* label : box_.findChildren<QLabel*>()) {
        // A label narrower than its size hint would cut its text.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        EXPECT_GE(label->x(), 0);
        EXPECT_LE(label->geometry().right(), box_.width()) << label->objectName().toStdString();
        EXPECT_FALSE(label->geometry().intersects(ok->geometry()))
            << label->objectName().toStdString();
    }
}

TEST_F(AboutBoxTest, LinksOpenMailAndHomePageAndKeepTheBoxOpen) {
    QTest::mouseClick(Label("emailLink"), Qt::LeftButton);
    QTest::mouseClick(Label("homePageLink"), Qt::LeftButton);

    // Stops here on a wrong count, as the indexing below needs both entries, in the order of the
    // clicks.
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[0], QUrl(QStringLiteral("mailto:") + QLatin1String(about::kAuthorEmail)));
    EXPECT_EQ(opened_[1], QUrl(QLatin1String(about::kHomePage)));
    EXPECT_TRUE(box_.isVisible());
    EXPECT_EQ(Label("emailLink")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Label("homePageLink")->toolTip(), QStringLiteral("Vantemor home page"));
}

TEST_F(AboutBoxTest, AScreenReaderNamesTheLogo) {
    EXPECT_EQ(SpokenName(*Label("logo")), QStringLiteral("Vantemor logo"));
}

TEST_F(AboutBoxTest, OkClosesTheBox) {
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_FALSE(box_.isVisible());
    // Closing by other means could also hide the box; the result shows that it was accepted.
    EXPECT_EQ(box_.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace numora
