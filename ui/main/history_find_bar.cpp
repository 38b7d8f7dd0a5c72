#include "ui/main/history_find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "ui/common/paused_announcement.h"

namespace numora {

HistoryFindBar::HistoryFindBar(QWidget* parent)
    : QWidget(parent),
      field_(new QLineEdit(this)),
      count_(new QLabel(this)),
      announcement_(new PausedAnnouncement(this)) {
    field_->setObjectName(QStringLiteral("findField"));
    field_->setAccessibleName(tr("Find in history"));
    field_->setPlaceholderText(tr("Find in history"));
    field_->installEventFilter(this);
    count_->setObjectName(QStringLiteral("findCount"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field_, 1);
    row->addWidget(count_);
    setFocusProxy(field_);
    // The search sets the count before the count is announced.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        emit SearchChanged(text);
        announcement_->Later(*field_, count_->text());
    });
}

void HistoryFindBar::Open() {
    show();
    // Once the bar's showing has been told, and without the selection a field makes of itself as a
    // shortcut focuses it: a screen reader that hears of the field's caret before its focus takes
    // the field as focused already and never says its name.
    QTimer::singleShot(0, field_, [this] {
        field_->setFocus(Qt::OtherFocusReason);
        field_->selectAll();
    });
}

void HistoryFindBar::ShowPairCount(int pairs) {
    count_->setText(tr("Matching pairs: %1").arg(pairs));
}

bool HistoryFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit MatchesEntered();
            return true;
        case Qt::Key_Escape:
            emit Closed();
            return true;
        default:
            return false;
    }
}

}  // namespace numora
