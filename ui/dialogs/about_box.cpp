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

Tfrmabout::Tfrmabout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmabout"));
    setWindowTitle(QStringLiteral("About Numora"));
    UseCloseOnlyFrame(*this);
    setFont(UiFont(8));

    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(QStringLiteral(":/numora/logo.jpg")));
    Image1->setGeometry(98, 8, 71, 91);

    Label9 = new QLabel(QStringLiteral("Vantemor %1").arg(QLatin1String(about::kVersion)), this);
    Label9->setFont(UiFont(11, true));
    PlaceLabel(Label9, 0, 106);

    Label6 = PlaceLabel(new QLabel(QStringLiteral("Scientific Calculator"), this), 0, 128);

    Label3 = PlaceLabel(new LinkLabel(ShownAddress(QString::fromUtf8(about::kHomePage)),
                                      QStringLiteral("Vantemor home page"), this),
                        10, 150);
    Label4 = PlaceLabel(
        new QLabel(QStringLiteral("Visit the home page project for support and news."), this), 10,
        166);
    Label1 = PlaceLabel(new LinkLabel(QString::fromUtf8(about::kAuthorEmail),
                                      QStringLiteral("Vantemor e-mail"), this),
                        10, 184);
    Label5 = PlaceLabel(
        new QLabel(QStringLiteral("If you want to report a bug send me an e-mail."), this), 10,
        200);
    Label2 = PlaceLabel(
        new QLabel(QStringLiteral("Programmed by: %1").arg(QString::fromUtf8(about::kAuthorName)),
                   this),
        10, 230);

    // A desktop font wider than the designed one widens the box rather than clip a text.
    int width = kClientWidth;
    for (const QLabel* label :
         std::initializer_list<const QLabel*>{Label4, Label5, Label1, Label3}) {
        width = std::max(width, label->geometry().right() + 1 + 10);
    }
    width = std::max(width, Label2->geometry().right() + 1 + 8 + 66);  // clear of OK
    setFixedSize(width, kClientHeight);
    for (QWidget* centred : std::initializer_list<QWidget*>{Image1, Label9, Label6}) {
        Centre(centred, width);
    }

    bbOk = new QPushButton(QStringLiteral("&OK"), this);
    bbOk->setGeometry(width - 66, 222, 60, 28);
    bbOk->setDefault(true);

    const std::pair<QWidget*, const char*> names[] = {
        {Image1, "Image1"}, {Label9, "Label9"}, {Label6, "Label6"},
        {Label3, "Label3"}, {Label4, "Label4"}, {Label1, "Label1"},
        {Label5, "Label5"}, {Label2, "Label2"}, {bbOk, "bbOk"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    connect(bbOk, &QPushButton::clicked, this, &Tfrmabout::bbOkClick);
    connect(Label1, &LinkLabel::Clicked, this, &Tfrmabout::Label1Click);
    connect(Label3, &LinkLabel::Clicked, this, &Tfrmabout::Label3Click);
}

void Tfrmabout::bbOkClick() {
    accept();
}

void Tfrmabout::Label1Click() {
    OpenUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about::kAuthorEmail)));
}

void Tfrmabout::Label3Click() {
    OpenUrl(QUrl(QString::fromUtf8(about::kHomePage)));
}

}  // namespace numora
