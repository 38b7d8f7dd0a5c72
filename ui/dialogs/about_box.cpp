#include "ui/dialogs/about_box.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QUrl>

#include "ui/common/fitted_button.h"
#include "ui/common/ui_font.h"
#include "ui/common/url_opener.h"
#include "ui/dialogs/about_info.h"
#include "ui/dialogs/close_only_frame.h"
#include "ui/dialogs/link_label.h"

namespace numora {
namespace {

constexpr int kNarrowest = 266;  // the box's width when its texts need no more
constexpr int kEdge = 6;         // from the box's sides to OK and the centred lines
constexpr int kTextInset = 4;    // further in for the texts at the left: 10 from either side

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

// The links and their notes, one under the other. Each keeps to the width of its text, so that
// only a click on a link's text opens it.
QVBoxLayout* LinkLines(QLabel* homePageLink, QLabel* homePageNote, QLabel* emailLink,
                       QLabel* emailNote) {
    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(UiPixels(QMargins(kTextInset, 0, kTextInset, 0)));
    lines->setSpacing(0);
    lines->addWidget(homePageLink, 0, Qt::AlignLeft);
    lines->addSpacing(UiPixels(3));
    lines->addWidget(homePageNote, 0, Qt::AlignLeft);
    lines->addSpacing(UiPixels(5));
    lines->addWidget(emailLink, 0, Qt::AlignLeft);
    lines->addSpacing(UiPixels(3));
    lines->addWidget(emailNote, 0, Qt::AlignLeft);
    return lines;
}

// The author at the left and OK at the right, at least 8 pixels apart.
QHBoxLayout* BottomLine(QLabel* author, QPushButton* ok) {
    auto* line = new QHBoxLayout;
    line->setContentsMargins(UiPixels(kTextInset), 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(author, 0, Qt::AlignVCenter);
    line->addSpacing(UiPixels(8));
    line->addStretch();
    line->addWidget(ok);
    return line;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About Numora"));
    UseCloseOnlyFrame(*this);
    setFont(UiFont(8));

    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/numora/logo.jpg")));
    logo->setAccessibleName(tr("Vantemor logo"));
    auto* nameAndVersion = new QLabel(tr("Vantemor %1").arg(QLatin1String(about::kVersion)), this);
    nameAndVersion->setFont(UiFont(11, true));
    auto* description = new QLabel(tr("Scientific Calculator"), this);
    auto* homePageLink = new LinkLabel(ShownAddress(QString::fromUtf8(about::kHomePage)),
                                       tr("Vantemor home page"), this);
    // The wording is the box's own since its first release, kept as users know it.
    auto* homePageNote = new QLabel(tr("Visit the home page project for support and news."), this);
    auto* emailLink =
        new LinkLabel(QString::fromUtf8(about::kAuthorEmail), tr("Vantemor e-mail"), this);
    auto* emailNote = new QLabel(tr("If you want to report a bug send me an e-mail."), this);
    auto* author =
        new QLabel(tr("Programmed by: %1").arg(QString::fromUtf8(about::kAuthorName)), this);
    auto* ok = new FittedButton(tr("&OK"), this);
    ok->setMinimumSize(UiPixels(QSize(60, 28)));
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

    // Top to bottom, with the gaps between the lines.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(UiPixels(QMargins(kEdge, 8, kEdge, 10)));
    layout->setSpacing(0);
    layout->addStrut(UiPixels(kNarrowest - 2 * kEdge));
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(UiPixels(7));
    layout->addWidget(nameAndVersion, 0, Qt::AlignHCenter);
    layout->addSpacing(UiPixels(4));
    layout->addWidget(description, 0, Qt::AlignHCenter);
    layout->addSpacing(UiPixels(9));
    layout->addLayout(LinkLines(homePageLink, homePageNote, emailLink, emailNote));
    layout->addSpacing(UiPixels(9));
    layout->addLayout(BottomLine(author, ok));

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
