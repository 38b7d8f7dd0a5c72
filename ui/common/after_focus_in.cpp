/*
 * Hangs an event filter on the control that answers each FocusIn by queueing the action, and
 * passes every event on.
 */
#include "ui/common/after_focus_in.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace numora {
namespace {

class FocusInWatcher : public QObject {
public:
    FocusInWatcher(QWidget& control, std::function<void()> action)
        : QObject(&control), action_(std::move(action)) {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Queued: Qt tells screen readers of the focus after the focus event.
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, action_, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void AfterFocusIn(QWidget& control, std::function<void()> action) {
    // The control owns the watcher, so they go together, and an action still queued then is
    // dropped.
    new FocusInWatcher(control, std::move(action));
}

}  // namespace numora
