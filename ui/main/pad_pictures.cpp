#include "ui/main/pad_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPolygonF>

namespace numora {
namespace {

// The outlines are drawn on a square of 24 units, with a line of 1.6.
constexpr qreal kDrawnSize = 24;
constexpr qreal kLineWidth = 1.6;

QPolygonF OutlineOf(PadFace face) {
    switch (face) {
        case PadFace::Back:
            return QPolygonF({{2.6, 12},
                              {10.5, 4.4},
                              {10.5, 8.6},
                              {20.5, 8.6},
                              {20.5, 15.4},
                              {10.5, 15.4},
                              {10.5, 19.6}});
        case PadFace::Up:
            return QPolygonF({{12, 5.6}, {4.6, 16.4}, {19.4, 16.4}});
        case PadFace::Down:
            return QPolygonF({{4.6, 7.6}, {19.4, 7.6}, {12, 18.4}});
        case PadFace::Left:
            return QPolygonF({{16, 4.6}, {16, 19.4}, {5.6, 12}});
        case PadFace::Right:
            return QPolygonF({{7, 4.6}, {7, 19.4}, {17.4, 12}});
        case PadFace::Caption:
        case PadFace::DecimalSeparator:
            break;
    }
    return {};
}

// Draws the outline into any rectangle it is asked for, so that the picture is sharp at every
// size and scale factor.
class OutlineEngine : public QIconEngine {
public:
    OutlineEngine(QPolygonF outline, QColor color) : outline_(std::move(outline)), color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kDrawnSize, rect.height() / kDrawnSize);
        QPen pen(color_, kLineWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPolygon(outline_);
        painter->restore();
    }

    // On a transparent ground; QIconEngine's own leaves the pixmap as it comes.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new OutlineEngine(*this); }

private:
    QPolygonF outline_;
    QColor color_;
};

}  // namespace

QIcon PadPicture(PadFace face, const QColor& color) {
    return QIcon(new OutlineEngine(OutlineOf(face), color));
}

}  // namespace numora
