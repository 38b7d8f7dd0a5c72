// The two popup menus: built from their tables, their items' states, and their shortcuts.
#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>

#include "ui/common/clipboard_text.h"
#include "ui/common/token_insertion.h"
#include "ui/main/history_model.h"
#include "ui/main/main_window.h"
#include "ui/main/menu_items.h"
#include "ui/main/menu_rules.h"

namespace numora {
void Tfrmnumora::BuildMenus() {
    pmcommand = new QMenu(this);
    pmcommand->setObjectName(QStringLiteral("pmcommand"));
    for (const Submenu& submenu : CommandMenu()) {
        if (*submenu.caption == '\0') {
            pmcommand->addSeparator()->setObjectName(QString::fromUtf8(submenu.name));
            continue;
        }
        QMenu* menu = pmcommand->addMenu(QString::fromUtf8(submenu.caption));
        menu->setObjectName(QString::fromUtf8(submenu.name));
        for (const MenuItem& item : submenu.items) {
            QAction* action = AddMenuItem(*menu, item);
            if (!action->shortcut().isEmpty())
                commandShortcuts_.append(action);
        }
    }
    connect(pmcommand, &QMenu::aboutToShow, this, &Tfrmnumora::edtcommandContextPopup);
    connect(edtcommand, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmcommand->popup(edtcommand->mapToGlobal(at)); });

    pmdisplay = new QMenu(this);
    pmdisplay->setObjectName(QStringLiteral("pmdisplay"));
    for (const MenuItem& item : HistoryMenu())
        historyShortcuts_.append(AddMenuItem(*pmdisplay, item));
    connect(pmdisplay, &QMenu::aboutToShow, this, &Tfrmnumora::pmdisplayPopup);
    connect(lbdisplay, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmdisplay->popup(lbdisplay->viewport()->mapToGlobal(at)); });
}

// The item's shortcut is shown in the menu, but the key itself is handled by RunShortcut, so that
// it acts by the state at the moment of the key.
QAction* Tfrmnumora::AddMenuItem(QMenu& menu, const MenuItem& item) {
    QAction* action = *item.caption == '\0' ? menu.addSeparator()
                                            : menu.addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromUtf8(item.name));
    action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
    action->setShortcutContext(Qt::WidgetShortcut);
    if (item.member)
        this->*item.member = action;
    if (!item.token.empty()) {
        connect(action, &QAction::triggered, this, [this, &item] { InsertTokenClick(item.token); });
    } else if (*item.button != '\0') {
        // A button that is not there leaves the item unconnected, which the tests find.
        if (auto* button = findChild<QAbstractButton*>(QString::fromUtf8(item.button)))
            connect(action, &QAction::triggered, this, [button] { button->click(); });
    } else if (const Handler handler = HandlerFor(item.name)) {
        connect(action, &QAction::triggered, this, handler);
    }
    return action;
}

void Tfrmnumora::SetCommandMenuState(const CommandMenuState& state) {
    Copy1->setEnabled(state.copy);
    Cut1->setEnabled(state.cut);
    Paste1->setEnabled(state.paste);
    Selectall1->setEnabled(state.selectAll);
    Delete1->setEnabled(state.del);
}

void Tfrmnumora::SetHistoryMenuState(const HistoryMenuState& state) {
    Copy->setEnabled(state.copy);
    Add->setEnabled(state.add);
}

void Tfrmnumora::edtcommandContextPopup() {
    SetCommandMenuState(CommandMenuStateFor(ClipboardHasText(), edtcommand->text().isEmpty(),
                                            SelectionOf(*edtcommand).length));
}

void Tfrmnumora::pmdisplayPopup() {
    const HistoryMenuState current{Copy->isEnabled(), Add->isEnabled()};
    SetHistoryMenuState(HistoryMenuStateFor(history_->rowCount(), SelectedLine() >= 0, current));
}

bool Tfrmnumora::RunShortcut(const QKeyEvent& key, const QList<QAction*>& items,
                             void (Tfrmnumora::*refresh)()) {
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (QAction* action : items) {
        if (action->shortcut() != pressed)
            continue;
        (this->*refresh)();
        if (action->isEnabled())
            action->trigger();
        return true;
    }
    return false;
}

}  // namespace numora
