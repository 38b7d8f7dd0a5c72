// The accessibility events the windows send, caught as Qt would hand them to a screen reader's
// bridge. Qt sends them only while a screen reader may listen: on a desktop with the accessibility
// bus, never on the offscreen platform.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

namespace numora {

class AccessibilityEvents {
public:
    AccessibilityEvents() {
        current_ = this;
        previous_ = QAccessible::installUpdateHandler(&Record);
    }
    ~AccessibilityEvents() {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // What was announced to be spoken: a notification shown, or an announcement.
    const QStringList& Announcements() const { return announcements_; }

    // The names of the objects that took the screen reader's focus, in order.
    const QStringList& Focused() const { return focused_; }

private:
    static void Record(QAccessibleEvent* event) {
        AccessibilityEvents& self = *current_;
        QAccessibleInterface* accessible = event->accessibleInterface();
        if (accessible == nullptr)
            return;
        switch (event->type()) {
            case QAccessible::ObjectShow:
                if (accessible->role() == QAccessible::Notification)
                    self.announcements_.append(accessible->text(QAccessible::Name));
                break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            case QAccessible::Announcement:
                self.announcements_.append(
                    static_cast<QAccessibleAnnouncementEvent*>(event)->message());
                break;
#endif
            case QAccessible::Focus:
                self.focused_.append(accessible->text(QAccessible::Name));
                break;
            default:
                break;
        }
    }

    static inline AccessibilityEvents* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    QStringList announcements_;
    QStringList focused_;
};

}  // namespace numora
