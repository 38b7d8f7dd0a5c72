// The popup menus of one window, each attached to one of its controls and built from a table of
// items. A right click opens the menu of the nearest control, up the chain of parents, that has
// one; Shift+F10 and the Menu key open the menu that a right click on the focused control would
// open. A key acts as an item's shortcut while the focus is in the item's control or in a child
// whose own menus do not hold that key. As a menu opens, and before one of its shortcuts acts, the
// items' rules set their enabled states: the key of a disabled item is used up and does nothing.
// While a menu is open, screen readers find it among the window's children.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace numora {

// An item, a separator (no caption) or a submenu (with items of its own).
struct PopupMenuItem {
    QString name = {};  // the object name of the item, or of the submenu
    QString caption = {};
    QKeySequence shortcut = {};
    std::function<void()> trigger = {};
    // The item's enabled state at the moment, told its state until then; without a rule the item
    // keeps the state it starts with.
    std::function<bool(bool current)> enabled = {};
    bool enabledAtStart = true;
    std::vector<PopupMenuItem> submenu = {};
};

class PopupMenus : public QObject {
public:
    // Watches the keys of window's controls. From now on every main window's accessible interface
    // lists its open menus, so a window makes this before anything asks for its interface.
    explicit PopupMenus(QWidget* window);

    // Gives owner a menu of these items, which is a child of owner.
    QMenu* Attach(QWidget* owner, const std::vector<PopupMenuItem>& items);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Rule {
        QAction* item;
        std::function<bool(bool current)> enabled;
    };
    struct Attached {
        QWidget* owner;
        QMenu* menu;
        std::vector<Rule> rules;
        std::vector<QAction*> shortcutItems;
    };

    void AddItems(QMenu& menu, const std::vector<PopupMenuItem>& items, Attached& attached);
    static void ApplyRules(const Attached& attached);
    // The menus of focus and of the controls around it, nearest first.
    std::vector<const Attached*> MenusAround(QWidget* focus) const;
    bool ActOnShortcut(QWidget* focus, const QKeySequence& key);
    // Shift+F10 or the Menu key: the nearest menu opens at the focused control.
    bool OpenFromKeyboard(QWidget* focus);

    QWidget* window_;
    // Each attached menu keeps its place: the menus' signals refer to it.
    std::vector<std::unique_ptr<Attached>> menus_;
};

}  // namespace numora
