// A label that reads as a link: blue, hand cursor, a hint, and a click signal.
#pragma once

#include <QLabel>

namespace numora {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, const QString& hint, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace numora
