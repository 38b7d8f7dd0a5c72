// A message for screen readers that waits for a pause in typing: each new message replaces the one
// still waiting, so a reader speaks what the user stopped at rather than every key's result.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;

namespace numora {

class PausedAnnouncement : public QObject {
    Q_OBJECT

public:
    explicit PausedAnnouncement(QObject* parent = nullptr);

    // Announces message for source once nothing newer has come for a short pause.
    void Later(QWidget& source, const QString& message);
    void Cancel();

private:
    void Announce();

    QTimer* timer_;
    QPointer<QWidget> source_;
    QString message_;
};

}  // namespace numora
