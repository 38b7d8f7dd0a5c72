#include "ui/common/paused_announcement.h"

#include <QTimer>
#include <QWidget>

#include "ui/common/screen_reader_announcement.h"

namespace numora {
namespace {

// How long typing pauses before the message is spoken: long enough to pass between two keys, short
// enough to follow the last one closely.
constexpr int kPauseMs = 700;

}  // namespace

PausedAnnouncement::PausedAnnouncement(QObject* parent)
    : QObject(parent), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(kPauseMs);
    connect(timer_, &QTimer::timeout, this, &PausedAnnouncement::Announce);
}

void PausedAnnouncement::Later(QWidget& source, const QString& message) {
    source_ = &source;
    message_ = message;
    timer_->start();
}

void PausedAnnouncement::Cancel() {
    timer_->stop();
}

void PausedAnnouncement::Announce() {
    if (source_)
        AnnounceToScreenReaders(*source_, message_);
}

}  // namespace numora
