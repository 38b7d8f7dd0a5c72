// The popup menus of one window. A right click opens the menu of the nearest control, up the chain
// of parents, that has one; a key acts as an item's shortcut while the focus is in the item's
// control or in a child whose own menus do not hold that key. Before a shortcut acts, as when its
// menu opens, the menu's rule sets the items' enabled states: the key of a disabled item is used up
// and does nothing. Shift+F10 and the Menu key open the menu that a right click on the focused
// control would open.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace numora {

struct MenuItem {
    QString caption;
    QKeySequence shortcut;
    std::function<void()> handler;
};

// Each item's enabled state, in the order of the items, given the current ones.
using MenuRule = std::function<std::vector<bool>(const std::vector<bool>& current)>;

class PopupMenus : public QObject {
public:
    // Watches the keys of window's controls; the menus are children of their controls.
    explicit PopupMenus(QWidget* window);

    // Gives owner a menu of these items, all enabled at first.
    QMenu* Attach(QWidget* owner, std::vector<MenuItem> items, MenuRule rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Attached {
        QWidget* owner;
        QMenu* menu;
        MenuRule rule;
    };

    // The menus of focus and of the controls around it, nearest first.
    std::vector<const Attached*> MenusAround(QWidget* focus) const;
    bool ActOnShortcut(QWidget* focus, const QKeySequence& key);
    // Shift+F10 or the Menu key: the nearest menu opens at the focused control.
    bool OpenFromKeyboard(QWidget* focus);

    QWidget* window_;
    std::vector<Attached> menus_;
};

}  // namespace numora
