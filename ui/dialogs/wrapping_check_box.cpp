#include "ui/dialogs/wrapping_check_box.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

namespace numora {

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent)
    : QWidget(parent), box_(new QCheckBox(this)), text_(new QLabel(text, this)) {
    box_->setAccessibleName(text);
    text_->setWordWrap(true);
    text_->setBuddy(box_);
    // As wide as the layout makes the row, however long the text: it wraps instead, and its height
    // follows.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    text_->setSizePolicy(policy);
    text_->installEventFilter(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    row->addWidget(box_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
}

// A click on the text toggles the box and gives it the focus, as on a check box's own text.
bool WrappingCheckBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::MouseButtonRelease) {
        const auto& click = *static_cast<QMouseEvent*>(event);
        if (click.button() == Qt::LeftButton &&
            text_->rect().contains(click.position().toPoint())) {
            box_->setFocus(Qt::MouseFocusReason);
            box_->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace numora
