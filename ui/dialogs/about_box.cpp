#include "ui/dialogs/about_box.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "ui/common/ui_font.h"
#include "ui/common/url_opener.h"
#include "ui/dialogs/about_info.h"
#include "ui/dialogs/close_only_frame.h"
#include "ui/dialogs/link_label.h"

namespace numora {
namespace {

constexpr int kClientWidth = 266;
constexpr int kClientHeight = 260;

// The home page as the link shows it: without its scheme and trailing slash.
QString ShownAddress(const QString& address) {
    QString shown = address;
    const qsizetype scheme = shown.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        shown.remove(0, scheme + 3);
    if (shown.endsWith(u'/'))
        shown.chop(1);
    return shown;
}

// Labels size themselves to their text, from the given top-left corner.
template <typename Label>
Label* PlaceLabel(Label* label, int left, int top) {
    label->adjustSize();
    label->move(left, top);
    return label;
}

// Centres a widget across a box of the given width.
void Centre(QWidget* widget, int boxWidth) {
    widget->move((boxWidth - widget->width()) / 2, widget->y());
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("About Numora"));
    UseCloseOnlyFrame(*this);
    setFont(UiFont(8));

    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/numora/logo.jpg")));
    logo->setGeometry(98, 8, 71, 91);

    auto* nameAndVersion =
        new QLabel(QStringLiteral("Vantemor %1").arg(QLatin1String(about::kVersion)), this);
    nameAndVersion->setFont(UiFont(11, true));
    PlaceLabel(nameAndVersion, 0, 106);

    auto* description =
        PlaceLabel(new QLabel(QStringLiteral("Scientific Calculator"), this), 0, 128);

    auto* homePageLink = PlaceLabel(new LinkLabel(ShownAddress(QString::fromUtf8(about::kHomePage)),
                                                  QStringLiteral("Vantemor home page"), this),
                                    10, 150);
    // The wording is the box's own since its first release, kept as users know it.
    auto* homePageNote = PlaceLabel(
        new QLabel(QStringLiteral("Visit the home page project for support and news."), this), 10,
        166);
    auto* emailLink = PlaceLabel(new LinkLabel(QString::fromUtf8(about::kAuthorEmail),
                                               QStringLiteral("Vantemor e-mail"), this),
                                 10, 184);
    auto* emailNote = PlaceLabel(
        new QLabel(QStringLiteral("If you want to report a bug send me an e-mail."), this), 10,
        200);
    auto* author = PlaceLabel(
        new QLabel(QStringLiteral("Programmed by: %1").arg(QString::fromUtf8(about::kAuthorName)),
                   this),
        10, 230);

    // A desktop font wider than the designed one widens the box rather than clip a text.
    int width = kClientWidth;
    for (const QLabel* label :
         std::initializer_list<const QLabel*>{homePageNote, emailNote, emailLink, homePageLink}) {
        width = std::max(width, label->geometry().right() + 1 + 10);
    }
    width = std::max(width, author->geometry().right() + 1 + 8 + 66);  // clear of OK
    setFixedSize(width, kClientHeight);
    for (QWidget* centred : std::initializer_list<QWidget*>{logo, nameAndVersion, description}) {
        Centre(centred, width);
    }

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setGeometry(width - 66, 222, 60, 28);
    ok->setDefault(true);

    const std::pair<QWidget*, const char*> names[] = {{logo, "logo"},
                                                      {nameAndVersion, "nameAndVersion"},
                                                      {description, "description"},
                                                      {homePageLink, "homePageLink"},
                                                      {homePageNote, "homePageNote"},
                                                      {emailLink, "emailLink"},
                                                      {emailNote, "emailNote"},
                                                      {author, "author"},
                                                      {ok, "ok"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    connect(ok, &QPushButton::clicked, this, &AboutBox::accept);
    connect(emailLink, &LinkLabel::Clicked, this, &AboutBox::ComposeEmail);
    connect(homePageLink, &LinkLabel::Clicked, this, &AboutBox::OpenHomePage);
}

void AboutBox::ComposeEmail() {
    OpenUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about::kAuthorEmail)));
}

void AboutBox::OpenHomePage() {
    OpenUrl(QUrl(QString::fromUtf8(about::kHomePage)));
}

}  // namespace numora
