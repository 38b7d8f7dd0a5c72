#include "ui/main/history_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

#include "engine/evaluate.h"
#include "session/history_model.h"
#include "ui/common/ui_font.h"

namespace numora {
namespace {

constexpr qsizetype kLongestToolTip = static_cast<qsizetype>(kLongestExpression);

}  // namespace

void HistoryDelegate::SetFontSizes(int expressionPointSize, int resultPointSize) {
    expressionPointSize_ = expressionPointSize;
    resultPointSize_ = resultPointSize;
}

QFont HistoryDelegate::LineFont(const QFont& listFont, const QModelIndex& index) const {
    const bool resultLine =
        index.data(HistoryModel::KindRole).value<HistoryLineKind>() == HistoryLineKind::Result;
    QFont font = listFont;
    font.setBold(resultLine);
    font.setPointSizeF(UiPointSize(resultLine ? resultPointSize_ : expressionPointSize_));
    return font;
}

void HistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->fillRect(option.rect,
                      option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(LineFont(option.font, index));
    // No character is narrower than a pixel, so a line never shows more characters than its
    // rectangle is wide; laying out the rest of a very long line would only cost time.
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data().toString().left(qMax(0, option.rect.width())));
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(option);
        frame.backgroundColor =
            option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const QStyle* style = option.widget ? option.widget->style() : nullptr;
        if (style)
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, option.widget);
    }
}

bool HistoryDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString line = index.data().toString();
    // No character is narrower than a pixel: whether the line is cut shows within the row's width.
    const int width = QFontMetrics(LineFont(option.font, index))
                          .horizontalAdvance(line.left(option.rect.width() + 1));
    if (width > option.rect.width()) {
        // A tooltip lays its whole text out: a line longer than the command line can hold, which
        // only a history written elsewhere has, shows up to that length.
        const QString shown = line.size() > kLongestToolTip
                                  ? line.left(kLongestToolTip) + QChar(0x2026)  // "…"
                                  : line;
        QToolTip::showText(event->globalPos(), shown, view->viewport(), option.rect);
    } else {
        QToolTip::hideText();
    }
    return true;
}

QSize HistoryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {0, lineHeight_};
}

}  // namespace numora
