#include "ui/catalog/design_size.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QWidget>
#include <cmath>

namespace numora {
namespace {

enum class Hold { Exactly, AtLeast };

// Sets the widget's size from its font whenever the font changes.
class DesignSizeKeeper : public QObject {
public:
    DesignSizeKeeper(QWidget& widget, QSize design, Hold hold)
        : QObject(&widget), widget_(widget), design_(design), hold_(hold) {
        widget.installEventFilter(this);
        Apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            Apply();
        return false;
    }

private:
    void Apply() {
        const QSize size = ScaledToFont(widget_, design_);
        if (hold_ == Hold::Exactly)
            widget_.setFixedSize(size.expandedTo(widget_.minimumSizeHint()));
        else
            widget_.setMinimumSize(size);
    }

    QWidget& widget_;
    QSize design_;
    Hold hold_;
};

}  // namespace

QSize ScaledToFont(const QWidget& widget, QSize design) {
    constexpr qreal kDesignDpi = 96;
    QFont designFont = widget.font();
    designFont.setPointSize(kCatalogPointSize);
    // The font's height as drawn at the design's 96 dots per inch, whatever the screen's.
    const qreal designHeight =
        QFontMetricsF(designFont).height() * kDesignDpi / widget.logicalDpiY();
    const qreal height = QFontMetricsF(widget.font()).height();
    if (height <= designHeight)
        return design;
    const qreal factor = height / designHeight;
    return {static_cast<int>(std::ceil(design.width() * factor)),
            static_cast<int>(std::ceil(design.height() * factor))};
}

void KeepDesignSize(QWidget& widget, QSize design) {
    new DesignSizeKeeper(widget, design, Hold::Exactly);
}

void KeepDesignMinimum(QWidget& widget, QSize design) {
    new DesignSizeKeeper(widget, design, Hold::AtLeast);
}

}  // namespace numora
