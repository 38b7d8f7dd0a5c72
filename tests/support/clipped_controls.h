// Finds the controls of a window that do not show whole: a caption or a label with less room than
// its text needs, a field lower than its font needs, a control that reaches out of the window or
// over another one.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace numora {

// Room a caption needs around it, for the button's frame and a pixel of space.
inline constexpr int kCaptionRoom = 4;

inline QString NameOf(const QWidget& control) {
    return QStringLiteral("%1 %2").arg(control.metaObject()->className(), control.objectName());
}

// What the control's text lacks to show whole; empty when it fits.
inline QString CutText(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (metrics.horizontalAdvance(caption) + kCaptionRoom > button->width() ||
            metrics.height() + kCaptionRoom > button->height())
            return QStringLiteral("caption \"%1\" cut").arg(caption);
        const QSize picture = button->iconSize();
        if (picture.width() > button->width() || picture.height() > button->height())
            return QStringLiteral("picture cut");
    } else if (auto* label = qobject_cast<const QLabel*>(&control)) {
        const QRect room = label->contentsRect();
        if (metrics.horizontalAdvance(label->text()) + std::max(label->indent(), 0) >
                room.width() ||
            metrics.height() > room.height())
            return QStringLiteral("text \"%1\" cut").arg(label->text());
    } else if (auto* field = qobject_cast<const QLineEdit*>(&control)) {
        if (field->minimumSizeHint().height() > field->height())
            return QStringLiteral("lower than its font needs");
    }
    return {};
}

// The shown buttons, labels, fields, lists and lines of window, each with its place in it.
inline std::vector<std::pair<const QWidget*, QRect>> ShownControls(const QWidget& window) {
    std::vector<std::pair<const QWidget*, QRect>> controls;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Labels and lines are the frames that do not scroll.
        const bool frame = qobject_cast<const QFrame*>(control) &&
                           !qobject_cast<const QAbstractScrollArea*>(control);
        const bool leaf = frame || qobject_cast<const QAbstractButton*>(control) ||
                          qobject_cast<const QAbstractItemView*>(control) ||
                          qobject_cast<const QLineEdit*>(control);
        if (leaf && control->isVisibleTo(&window))
            controls.emplace_back(control,
                                  QRect(control->mapTo(&window, QPoint()), control->size()));
    }
    return controls;
}

inline QStringList ClippedControls(const QWidget& window) {
    QStringList faults;
    const auto controls = ShownControls(window);
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        const auto& [widget, place] = *control;
        if (const QString cut = CutText(*widget); !cut.isEmpty())
            faults << NameOf(*widget) + ": " + cut;
        if (!window.rect().contains(place))
            faults << NameOf(*widget) + ": out of the window";
        for (auto other = std::next(control); other != controls.end(); ++other) {
            if (other->second.intersects(place))
                faults << NameOf(*widget) + ": over " + NameOf(*other->first);
        }
    }
    return faults;
}

}  // namespace numora
