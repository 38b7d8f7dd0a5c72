// A label that reads as a link: the link colour, hand cursor, a hint, and a click signal.
#pragma once

#include <QLabel>

namespace numora {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, const QString& hint, QWidget* parent);

signals:
    void Clicked();

protected:
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowLinkColor();
};

}  // namespace numora
