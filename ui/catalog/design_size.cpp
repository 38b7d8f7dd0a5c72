/*
 * Sizes a widget from a design measure through an event filter that the widget owns as its child.
 * The filter sets the size once when it is made and again at each font change, so callers keep no
 * handle and both end together.
 */
#include "ui/catalog/design_size.h"

#include <QEvent>
#include <QWidget>

#include "ui/common/ui_font.h"

namespace numora {
namespace {

enum class Hold { Exactly, AtLeast };

// Sets the widget's size again whenever its font changes what its content needs.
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
        // Lets the widget handle the font change itself as well.
        return false;
    }

private:
    void Apply() {
        const QSize size = UiPixels(design_);
        // The larger value wins in each dimension: a scaled size of 151 × 21 and a minimum hint of
        // 60 × 24 give 151 × 24.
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

void KeepDesignSize(QWidget& widget, QSize design) {
    new DesignSizeKeeper(widget, design, Hold::Exactly);
}

void KeepDesignMinimum(QWidget& widget, QSize design) {
    new DesignSizeKeeper(widget, design, Hold::AtLeast);
}

}  // namespace numora
