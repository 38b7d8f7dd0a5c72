/*
 * Draws a drop-down whose entries are a colour swatch with a name beside it. AddColor stores the
 * colour under the decoration role, and both the delegate, for rows of the open list, and
 * paintEvent, for the closed field, read it back and pass it to DrawColorEntry, so the two look
 * alike. The size hints are widened by the same text indent that the drawing uses.
 */
#include "ui/dialogs/color_list.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/common/ui_font.h"

namespace numora {
namespace {

// Design pixels.
constexpr int kItemHeight = 13;
constexpr int kTextIndent = 32;
constexpr int kSwatchWidth = 24;

class ColorEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        DrawColorEntry(
            *painter, option.rect, index.data(Qt::DisplayRole).toString(),
            index.data(Qt::DecorationRole).value<QColor>(),
            selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base),
            selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width is the base delegate's; the height is fixed by the design and the font scale:
        // at a scale of 1.5, 13 becomes 19.5 and rounds to 20.
        return {QStyledItemDelegate::sizeHint(option, index).width(), UiPixels(kItemHeight)};
    }
};

}  // namespace

void DrawColorEntry(QPainter& painter, const QRect& rect, const QString& name, const QColor& color,
                    const QColor& background, const QColor& textColor) {
    // The pen and brush set below must not leak into the caller's later drawing.
    painter.save();
    painter.fillRect(rect, background);
    painter.setPen(textColor);
    const int indent = UiPixels(kTextIndent);
    painter.drawText(QRect(rect.left() + indent, rect.top(), rect.width() - indent, rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
    // In a row 13 high at scale 1 the outline covers rows 1 to 11 and columns 1 to 25, leaving a
    // line of background above and below and a gap before the name at 32.
    painter.setPen(Qt::black);
    painter.setBrush(color);
    // A one-pixel pen covers one pixel more than the rectangle's size in each direction.
    painter.drawRect(
        QRect(rect.left() + 1, rect.top() + 1, UiPixels(kSwatchWidth), rect.height() - 3));
    painter.restore();
}

ColorComboBox::ColorComboBox(QWidget* parent) : QComboBox(parent) {
    // The combo box is the delegate's parent and so deletes it.
    setItemDelegate(new ColorEntryDelegate(this));
}

void ColorComboBox::AddColor(const QString& name, const QColor& color, const QVariant& value) {
    addItem(name, value);
    // addItem appends, so the new entry is the last one.
    setItemData(count() - 1, color, Qt::DecorationRole);
}

QSize ColorComboBox::sizeHint() const {
    return WithSwatches(QComboBox::sizeHint());
}

QSize ColorComboBox::minimumSizeHint() const {
    return WithSwatches(QComboBox::minimumSizeHint());
}

// The list's own measure counts the names alone, which stand right of their swatches here.
QSize ColorComboBox::WithSwatches(QSize hint) const {
    int widest = 0;
    for (int index = 0; index < count(); ++index)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(index)));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize field(UiPixels(kTextIndent) + widest, fontMetrics().height());
    // With a widest name of 50 pixels at scale 1, the style is asked for room around 82 and adds
    // its frame and arrow. The height of 0 leaves the hint's own height as it was.
    return hint.expandedTo(
        {style()->sizeFromContents(QStyle::CT_ComboBox, &option, field, this).width(), 0});
}

void ColorComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With nothing selected there is no entry to draw, and the field stays as the style drew it.
    if (currentIndex() < 0)
        return;

    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Focus gives the closed field the same highlight colours as a selected row in the list.
    const bool focused = hasFocus();
    DrawColorEntry(
        painter, field, currentText(), itemData(currentIndex(), Qt::DecorationRole).value<QColor>(),
        focused ? palette().color(QPalette::Highlight) : palette().color(QPalette::Base),
        focused ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
}

}  // namespace numora
