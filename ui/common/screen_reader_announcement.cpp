#include "ui/common/screen_reader_announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QHash>
#include <QWidget>

namespace numora {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void AnnounceToScreenReaders(QWidget& source, const QString& message) {
    QAccessibleAnnouncementEvent event(&source, message);
    QAccessible::updateAccessibility(&event);
}

#elif defined(Q_OS_WIN)

// UI Automation passes the text of a value change on as a notification, which Narrator speaks.
void AnnounceToScreenReaders(QWidget& source, const QString& message) {
    QAccessibleValueChangeEvent event(&source, message);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

// A notification on the accessibility bus: screen readers speak one as it shows. It names the
// source as its parent, but no control lists it among its children, so it is met only through
// its events and never while reading the window.
class SpokenNotification : public QAccessibleObject {
public:
    explicit SpokenNotification(QObject* holder) : QAccessibleObject(holder) {}

    void SetMessage(const QString& message) { message_ = message; }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? message_ : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString message_;
};

// Each source's notification, made at its first message; it goes with the source.
QHash<const QWidget*, SpokenNotification*>& Notifications() {
    static QHash<const QWidget*, SpokenNotification*> notifications;
    return notifications;
}

SpokenNotification& NotificationOf(QWidget& source) {
    QHash<const QWidget*, SpokenNotification*>& notifications = Notifications();
    if (SpokenNotification* notification = notifications.value(&source))
        return *notification;
    // The holder is the notification's object, a child of the source; the cache of accessible
    // interfaces owns the notification and deletes it with the holder.
    auto* holder = new QObject(&source);
    auto* notification = new SpokenNotification(holder);
    QAccessible::registerAccessibleInterface(notification);
    notifications.insert(&source, notification);
    QObject::connect(holder, &QObject::destroyed, [key = &source] { Notifications().remove(key); });
    return *notification;
}

}  // namespace

void AnnounceToScreenReaders(QWidget& source, const QString& message) {
    SpokenNotification& notification = NotificationOf(source);
    notification.SetMessage(message);
    QAccessibleEvent event(&notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

#endif

}  // namespace numora
