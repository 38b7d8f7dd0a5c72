#include "ui/main/button_pad.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

#include "engine/engine_settings.h"
#include "ui/common/ui_font.h"
#include "ui/main/pad_pictures.h"

namespace numora {
namespace {

// The designed grid, in pixels at the usual font: the narrow buttons' cells, the wide ones' width.
constexpr QSize kNarrowCell(36, 28);
constexpr int kWideWidth = 60;
constexpr int kSpacing = 2;
// The line stands 4 pixels right of the narrow buttons and 2 left of the wide ones (and the
// grid's spacing on both sides).
constexpr QMargins kLineGaps(4, 0, 2, 0);
constexpr int kLineWidth = 2;
constexpr int kPictureSize = 24;
// A caption within this much of its button's edges is set condensed.
constexpr int kCaptionMargin = 8;
// Room a caption keeps between it and its button's edges however large the font.
constexpr int kCaptionRoom = 4;

bool IsPicture(PadFace face) {
    return face != PadFace::Caption && face != PadFace::DecimalSeparator;
}

QString CaptionOf(const PadButton& row) {
    if (row.face == PadFace::DecimalSeparator)
        return QString(QLatin1Char(LocaleDecimalSeparator()));
    return PadText(row.caption);
}

int DesignedWidth(const PadCell& cell) {
    if (cell.column > kLineColumn)
        return kWideWidth;
    return cell.columnSpan * kNarrowCell.width() + (cell.columnSpan - 1) * kSpacing;
}

// The width of a caption as shown, its mnemonic's "&" left out.
int CaptionWidth(const QFont& font, const QString& caption) {
    return QFontMetrics(font).horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
}

// A caption wider than its button is set condensed, so that it fits with the wider desktop fonts.
QFont ButtonFontFrom(const QFont& padFont, const PadButton& row, const QString& caption) {
    QFont font = row.font.pointSize > 0 ? UiFont(row.font.pointSize) : padFont;
    font.setBold(row.font.bold);
    const int room = UiPixels(DesignedWidth(row.cell) - kCaptionMargin);
    if (CaptionWidth(font, caption) > room)
        font.setStretch(QFont::SemiCondensed);
    return font;
}

// The least size that shows the caption whole: the cell's designed size is given by the grid.
QSize CaptionNeed(const QFont& font, const QString& caption) {
    const int room = UiPixels(kCaptionRoom);
    return {CaptionWidth(font, caption) + room, QFontMetrics(font).height() + room};
}

// A button that asks its cell for no more than its caption needs, where the style would ask for
// more room than the designed cells have; it fills the cell the grid gives it.
class PadKey : public QToolButton {
public:
    using QToolButton::QToolButton;

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override {
        return text().isEmpty() ? iconSize() : CaptionNeed(font(), text());
    }
};

}  // namespace

ButtonPad::ButtonPad(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pad"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(UiPixels(kSpacing));
    for (int column = 0; column < kNarrowColumns; ++column)
        grid->setColumnMinimumWidth(column, UiPixels(kNarrowCell.width()));
    for (int column = kLineColumn + 1; column <= kLineColumn + kWideColumns; ++column)
        grid->setColumnMinimumWidth(column, UiPixels(kWideWidth));
    for (int row = 0; row < kPadRows; ++row)
        grid->setRowMinimumHeight(row, UiPixels(kNarrowCell.height()));

    for (const PadButton& row : PadButtons())
        AddButton(*grid, row);
    AddLine(*grid);
    DrawPictures();
}

void ButtonPad::AddButton(QGridLayout& grid, const PadButton& row) {
    auto* button = new PadKey(this);
    button->setObjectName(QString::fromUtf8(row.name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (IsPicture(row.face)) {
        button->setIconSize(QSize(UiPixels(kPictureSize), UiPixels(kPictureSize)));
        pictures_.emplace_back(button, row.face);
    } else {
        const QString caption = CaptionOf(row);
        button->setFont(ButtonFontFrom(font(), row, caption));
        button->setText(caption);
    }
    button->setToolTip(PadText(row.toolTip));
    button->setAccessibleName(PadText(row.accessibleName));
    QString description = PadText(row.accessibleDescription);
    if (description.contains(QLatin1String("%1")))
        description = description.arg(CaptionOf(row));
    button->setAccessibleDescription(description);
    connect(button, &QToolButton::clicked, this, [this, &row] { emit Pressed(row); });
    grid.addWidget(button, row.cell.row, row.cell.column, 1, row.cell.columnSpan);
}

void ButtonPad::AddLine(QGridLayout& grid) {
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("padSeparator"));
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    line->setFixedWidth(kLineWidth);
    auto* box = new QHBoxLayout;
    box->setContentsMargins(UiPixels(kLineGaps.left()), 0, UiPixels(kLineGaps.right()), 0);
    box->addWidget(line);
    grid.addLayout(box, 0, kLineColumn, kPadRows, 1);
}

void ButtonPad::DrawPictures() {
    const QColor color = palette().color(QPalette::Active, QPalette::ButtonText);
    for (const auto& [button, face] : pictures_)
        button->setIcon(PadPicture(face, color));
}

// The desktop's palette may change while the program runs, from light to dark or back.
void ButtonPad::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        DrawPictures();
}

}  // namespace numora
