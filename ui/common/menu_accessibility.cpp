/*
 * Gives main windows an accessible interface that counts their open menus after their own
 * children. Child count, child and index each search for the visible menus afresh, so their
 * answers agree as long as no menu opens or closes between the calls.
 */
#include "ui/common/menu_accessibility.h"

#include <QAccessibleWidget>
#include <QMainWindow>
#include <QMenu>

namespace numora {
namespace {

// A window whose open top-level popup menus follow its own children.
class WindowWithMenus : public QAccessibleWidget {
public:
    explicit WindowWithMenus(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(OpenMenus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const QList<QMenu*> menus = OpenMenus();
        // With 3 children of the window's own and 1 open menu, index 3 gives menus[0] and index 4
        // gives null.
        return index - own < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - own])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is no QMenu casts to null, which the list never holds, so the base class
        // answers for it.
        const auto menu =
            static_cast<int>(OpenMenus().indexOf(qobject_cast<QMenu*>(child->object())));
        return menu >= 0 ? QAccessibleWidget::childCount() + menu
                         : QAccessibleWidget::indexOfChild(child);
    }

private:
    // The open menus of this window that no other menu opened.
    QList<QMenu*> OpenMenus() const {
        QList<QMenu*> open;
        for (QMenu* menu : widget()->findChildren<QMenu*>()) {
            if (menu->isVisible() && qobject_cast<QMenu*>(menu->parentWidget()) == nullptr)
                open.append(menu);
        }
        return open;
    }
};

QAccessibleInterface* WindowWithMenusFactory(const QString& key, QObject* object) {
    // Qt tries the names of an object's base classes too, so subclasses of QMainWindow also come
    // here.
    if (key == QLatin1String("QMainWindow") && object->isWidgetType())
        return new WindowWithMenus(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void ExposeOpenMenusToScreenReaders() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowWithMenusFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace numora
