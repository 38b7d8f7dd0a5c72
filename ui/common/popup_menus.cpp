/*
 * Builds menus from item tables and dispatches their shortcuts through an event filter on the
 * whole application. Attach records a menu's rules and shortcut items in one entry; a key press
 * then goes from eventFilter to MenusAround, which lists the entries nearest first, and on to
 * opening a menu or triggering an item.
 */
#include "ui/common/popup_menus.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "ui/common/keyboard_menu.h"
#include "ui/common/menu_accessibility.h"

namespace numora {
namespace {

// Where a context menu request's position is measured: the viewport of a scrolling control.
QWidget* PositionOrigin(QWidget* owner) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(owner))
        return area->viewport();
    return owner;
}

}  // namespace

PopupMenus::PopupMenus(QWidget* window) : QObject(window), window_(window) {
    ExposeOpenMenusToScreenReaders();
    // On the application, the filter sees a key before the focused control does, and returning
    // true keeps it from the control.
    qApp->installEventFilter(this);
}

QMenu* PopupMenus::Attach(QWidget* owner, const std::vector<PopupMenuItem>& items) {
    auto* menu = new QMenu(owner);
    auto& attached = *menus_.emplace_back(new Attached{owner, menu, {}, {}});
    AddItems(*menu, items, attached);
    connect(menu, &QMenu::aboutToShow, this, [&attached] { ApplyRules(attached); });
    // Only under this policy does the control emit the signal connected below.
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(owner, &QWidget::customContextMenuRequested, menu, [owner, menu](const QPoint& pos) {
        menu->popup(PositionOrigin(owner)->mapToGlobal(pos));
    });
    return menu;
}

void PopupMenus::AddItems(QMenu& menu, const std::vector<PopupMenuItem>& items,
                          Attached& attached) {
    for (const PopupMenuItem& item : items) {
        if (item.caption.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        if (!item.submenu.empty()) {
            QMenu* submenu = menu.addMenu(item.caption);
            submenu->setObjectName(item.name);
            // Submenu items join the same entry, so their rules run as the top menu opens and
            // their shortcuts are found at any depth.
            AddItems(*submenu, item.submenu, attached);
            continue;
        }
        QAction* action = menu.addAction(item.caption);
        action->setObjectName(item.name);
        action->setEnabled(item.enabledAtStart);
        // Shown in the menu only: the keys are dispatched by eventFilter, never by Qt's shortcut
        // map.
        action->setShortcut(item.shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
        if (!item.shortcut.isEmpty())
            attached.shortcutItems.push_back(action);
        if (item.trigger)
            connect(action, &QAction::triggered, window_, item.trigger);
        if (item.enabled)
            attached.rules.push_back({action, item.enabled});
    }
}

void PopupMenus::ApplyRules(const Attached& attached) {
    // A rule is told the present state, so it can leave the item unchanged by returning it.
    for (const Rule& rule : attached.rules)
        rule.item->setEnabled(rule.enabled(rule.item->isEnabled()));
}

bool PopupMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    QWidget* focus = QApplication::focusWidget();
    // Qt offers an ignored key to the parents in turn, and the filter sees each delivery. Acting
    // only on the one to the focused control keeps a key from acting twice.
    if (focus == nullptr || watched != focus || focus->window() != window_)
        return false;
    const auto& pressed = *static_cast<QKeyEvent*>(event);
    if (OpensPopupMenu(pressed))
        return OpenFromKeyboard(focus);
    const QKeyCombination key = pressed.keyCombination();
    // Without the keypad flag, Ctrl+1 on the keypad matches a shortcut of Ctrl+1.
    return ActOnShortcut(focus, QKeySequence(QKeyCombination(
                                    key.keyboardModifiers() & ~Qt::KeypadModifier, key.key())));
}

std::vector<const PopupMenus::Attached*> PopupMenus::MenusAround(QWidget* focus) const {
    std::vector<const Attached*> around;
    for (QWidget* control = focus; control != nullptr; control = control->parentWidget()) {
        for (const auto& attached : menus_) {
            if (attached->owner == control)
                around.push_back(attached.get());
        }
        if (control == window_)
            break;
    }
    return around;
}

bool PopupMenus::OpenFromKeyboard(QWidget* focus) {
    const std::vector<const Attached*> around = MenusAround(focus);
    if (around.empty())
        return false;
    // The menu may belong to a parent, yet its position comes from the focused control.
    around.front()->menu->popup(KeyboardMenuPosition(*focus));
    return true;
}

bool PopupMenus::ActOnShortcut(QWidget* focus, const QKeySequence& key) {
    for (const Attached* attached : MenusAround(focus)) {
        for (QAction* action : attached->shortcutItems) {
            if (action->shortcut() != key)
                continue;
            // The states may date from the last opening, so the rules run again before the check.
            ApplyRules(*attached);
            if (action->isEnabled())
                action->trigger();
            // The search ends even at a disabled item, so the same key in a menu further out does
            // not act instead.
            return true;
        }
    }
    return false;
}

}  // namespace numora
