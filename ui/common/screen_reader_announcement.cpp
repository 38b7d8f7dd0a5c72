#include "ui/common/screen_reader_announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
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
class Notice : public QAccessibleObject {
public:
    explicit Notice(QObject* holder) : QAccessibleObject(holder) {}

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

// The source's notice, made at its first message and gone with the source.
Notice& NoticeOf(QWidget& source) {
    const QString name = QStringLiteral("screenReaderNotice");
    QObject* holder = source.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    if (holder == nullptr) {
        holder = new QObject(&source);
        holder->setObjectName(name);
        // The cache of accessible interfaces owns it and deletes it with the holder.
        QAccessible::registerAccessibleInterface(new Notice(holder));
    }
    return *static_cast<Notice*>(QAccessible::queryAccessibleInterface(holder));
}

}  // namespace

void AnnounceToScreenReaders(QWidget& source, const QString& message) {
    Notice& notice = NoticeOf(source);
    notice.SetMessage(message);
    QAccessibleEvent event(&notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

#endif

}  // namespace numora
