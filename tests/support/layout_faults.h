// Finds the controls of a window that a layout has left too small for their text, outside their
// parent or over a control beside them, and sets the larger fonts to look for them at.
#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace numora {

inline QString LayoutName(const QWidget& control) {
    const QString text = control.property("text").toString();
    return QStringLiteral("%1 \"%2\"")
        .arg(control.metaObject()->className(), text.isEmpty() ? control.objectName() : text);
}

// What the control needs to show its text whole. An edit field or a list scrolls its content: its
// size hint is a guess at a comfortable size, and its minimum one what a line of its text needs.
// A text that wraps needs the height its lines take at the control's width. A line has no text.
inline QSize NeededSize(const QWidget& control) {
    if (control.hasHeightForWidth())
        return {control.minimumSizeHint().width(), control.heightForWidth(control.width())};
    if (qobject_cast<const QLineEdit*>(&control) ||
        qobject_cast<const QAbstractScrollArea*>(&control))
        return control.minimumSizeHint();
    if (const auto* frame = qobject_cast<const QFrame*>(&control);
        frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return {};
    return control.sizeHint();
}

// Lets the layouts of window carry out a change: each level of nested layouts and tab widgets
// passes it on to the next through an event of its own.
inline void SettleLayouts(const QWidget& window) {
    QSize before;
    for (int pass = 0; pass < 10 && window.size() != before; ++pass) {
        before = window.size();
        for (int level = 0; level < 5; ++level)
            QCoreApplication::processEvents();
    }
}

// "name clipped", "name outside its parent" or "name over name" for each fault among the shown
// controls of window.
inline QStringList LayoutFaults(QWidget& window) {
    QStringList faults;
    QList<QWidget*> parents = window.findChildren<QWidget*>();
    parents.prepend(&window);
    for (const QWidget* parent : parents) {
        QList<const QWidget*> shown;
        for (const QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && control->isVisible())
                shown << control;
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QWidget& control = *shown[i];
            const QSize needed = NeededSize(control);
            if (control.width() < needed.width() || control.height() < needed.height())
                faults << LayoutName(control) + " clipped";
            if (!parent->rect().contains(control.geometry()))
                faults << LayoutName(control) + " outside its parent";
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                if (shown[j]->geometry().intersects(control.geometry()))
                    faults << LayoutName(control) + " over " + LayoutName(*shown[j]);
            }
        }
    }
    return faults;
}

// Every font the window sets grows by factor, its own and those of the controls that set theirs.
inline void ScaleFonts(QWidget& window, double factor) {
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (widget->testAttribute(Qt::WA_SetFont)) {
            QFont font = widget->font();
            font.setPointSizeF(font.pointSizeF() * factor);
            widget->setFont(font);
        }
    }
}

// The application's font at pointSize for one test, as the desktop gives a larger text size, and
// back afterwards.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(int pointSize) : previous_(QApplication::font()) {
        QFont font = previous_;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    ~ScopedApplicationFont() { QApplication::setFont(previous_); }

private:
    QFont previous_;
};

}  // namespace numora
