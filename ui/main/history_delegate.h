// Draws the history's lines: expression lines regular, result lines bold, each at its own size,
// at the top-left of the line with no margin, all lines of one height; a line too long for the
// list shows whole in its tooltip.
#pragma once

#include <QStyledItemDelegate>

namespace numora {

class HistoryDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetFontSizes(int expressionPointSize, int resultPointSize);
    void SetLineHeight(int pixels) { lineHeight_ = pixels; }
    int LineHeight() const { return lineHeight_; }

    // The font of a line of the kind the row's data gives, from the list's font.
    QFont LineFont(const QFont& listFont, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A line cut at the list's edge shows itself whole in a tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    int expressionPointSize_ = 8;
    int resultPointSize_ = 9;
    int lineHeight_ = 14;
};

}  // namespace numora
