/*
 * Gives controls context menus and dispatches their shortcuts through one event filter on the
 * application. Attach records each control's menu with its rule. A key press at the focused
 * control either opens the nearest recorded menu or is compared with the shortcuts of the menus
 * found on the way up to the window. The rule runs just before a menu shows or a shortcut acts, so
 * enabled states are brought up to date at the moment of use.
 */
#include "ui/catalog/popup_menus.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "ui/common/keyboard_menu.h"

namespace numora {
namespace {

// The rule sees all states as they were before any is changed, and has to return at least one
// state for each action, in menu order.
void ApplyRule(QMenu& menu, const MenuRule& rule) {
    const QList<QAction*> actions = menu.actions();
    std::vector<bool> current;
    for (const QAction* action : actions)
        current.push_back(action->isEnabled());
    const std::vector<bool> states = rule(current);
    for (qsizetype i = 0; i < actions.size(); ++i)
        actions[i]->setEnabled(states[static_cast<size_t>(i)]);
}

// Where a context menu request's position is measured: the viewport of a scrolling control.
QWidget* PositionOrigin(QWidget* owner) {
    // A scroll area reports the request's position relative to its viewport; mapping it from the
    // area itself would shift the menu by the frame.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(owner))
        return area->viewport();
    return owner;
}

}  // namespace

PopupMenus::PopupMenus(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

QMenu* PopupMenus::Attach(QWidget* owner, std::vector<MenuItem> items, MenuRule rule) {
    auto* menu = new QMenu(owner);
    for (MenuItem& item : items) {
        QAction* action = menu->addAction(item.caption);
        // Shown in the menu only: the keys are dispatched by eventFilter, never by Qt's shortcut
        // map.
        action->setShortcut(item.shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, std::move(item.handler));
    }
    // The lambda copies the rule, so this has to come before the rule is moved into menus_ below.
    connect(menu, &QMenu::aboutToShow, this, [menu, rule] { ApplyRule(*menu, rule); });
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(owner, &QWidget::customContextMenuRequested, menu, [owner, menu](const QPoint& pos) {
        menu->popup(PositionOrigin(owner)->mapToGlobal(pos));
    });
    menus_.push_back({owner, menu, std::move(rule)});
    return menu;
}

bool PopupMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    QWidget* focus = QApplication::focusWidget();
    // The application filter sees events for every object, and a key press left unhandled is
    // delivered again to each parent. Accepting only the delivery to the focused control keeps one
    // press from acting twice.
    if (focus == nullptr || watched != focus || focus->window() != window_)
        return false;
    const auto& pressed = *static_cast<QKeyEvent*>(event);
    if (OpensPopupMenu(pressed))
        return OpenFromKeyboard(focus);
    const QKeyCombination key = pressed.keyCombination();
    // Drops the keypad flag, so Ctrl+Insert from the numeric keypad matches a shortcut written as
    // Ctrl+Insert.
    return ActOnShortcut(focus, QKeySequence(QKeyCombination(
                                    key.keyboardModifiers() & ~Qt::KeypadModifier, key.key())));
}

std::vector<const PopupMenus::Attached*> PopupMenus::MenusAround(QWidget* focus) const {
    std::vector<const Attached*> around;
    for (QWidget* control = focus; control != nullptr; control = control->parentWidget()) {
        // The pointers gathered here lead into menus_ and hold only until the next Attach, which
        // may move its elements.
        for (const Attached& attached : menus_) {
            if (attached.owner == control)
                around.push_back(&attached);
        }
        if (control == window_)
            break;
    }
    return around;
}

bool PopupMenus::OpenFromKeyboard(QWidget* focus) {
    const std::vector<const Attached*> around = MenusAround(focus);
    // Returning false lets the key travel on to the focused control.
    if (around.empty())
        return false;
    around.front()->menu->popup(KeyboardMenuPosition(*focus));
    return true;
}

bool PopupMenus::ActOnShortcut(QWidget* focus, const QKeySequence& key) {
    for (const Attached* attached : MenusAround(focus)) {
        for (QAction* action : attached->menu->actions()) {
            if (action->shortcut() != key)
                continue;
            // The states may date from the last time the menu opened, so the rule has to run
            // before isEnabled is asked.
            ApplyRule(*attached->menu, attached->rule);
            if (action->isEnabled())
                action->trigger();
            // The nearest menu holding the key decides: even if its item is disabled, menus
            // further out are not tried.
            return true;
        }
    }
    return false;
}

}  // namespace numora
