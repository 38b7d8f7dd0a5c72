// The two popup menus: built from their tables, their items' states, and their shortcuts.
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
void CalculatorWindow::BuildMenus() {
    commandMenu_ = new QMenu(this);
    commandMenu_->setObjectName(QStringLiteral("commandMenu"));
    for (const Submenu& submenu : CommandMenuRows()) {
        if (*submenu.caption == '\0') {
            commandMenu_->addSeparator()->setObjectName(QString::fromUtf8(submenu.name));
            continue;
        }
        QMenu* menu = commandMenu_->addMenu(QString::fromUtf8(submenu.caption));
        menu->setObjectName(QString::fromUtf8(submenu.name));
        for (const MenuRow& item : submenu.rows) {
            QAction* action = AddMenuItem(*menu, item);
            if (!action->shortcut().isEmpty())
                commandShortcuts_.append(action);
        }
    }
    connect(commandMenu_, &QMenu::aboutToShow, this, &CalculatorWindow::RefreshCommandMenu);
    connect(commandLine_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { commandMenu_->popup(commandLine_->mapToGlobal(at)); });

    historyMenu_ = new QMenu(this);
    historyMenu_->setObjectName(QStringLiteral("historyMenu"));
    for (const MenuRow& item : HistoryMenuRows())
        historyShortcuts_.append(AddMenuItem(*historyMenu_, item));
    connect(historyMenu_, &QMenu::aboutToShow, this, &CalculatorWindow::RefreshHistoryMenu);
    connect(history_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        historyMenu_->popup(history_->viewport()->mapToGlobal(at));
    });
}

// The item's shortcut is shown in the menu, but the key itself is handled by RunShortcut, so that
// it acts by the state at the moment of the key.
QAction* CalculatorWindow::AddMenuItem(QMenu& menu, const MenuRow& item) {
    QAction* action = *item.caption == '\0' ? menu.addSeparator()
                                            : menu.addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromUtf8(item.name));
    action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
    action->setShortcutContext(Qt::WidgetShortcut);
    if (item.action != nullptr)
        this->*item.action = action;
    if (item.handler != nullptr) {
        connect(action, &QAction::triggered, this, item.handler);
    } else if (!item.token.empty()) {
        connect(action, &QAction::triggered, this,
                [this, &item] { InsertTokenAtCaret(item.token); });
    }
    return action;
}

void CalculatorWindow::SetCommandMenuState(const CommandMenuState& state) {
    commandCopy_->setEnabled(state.copy);
    commandCut_->setEnabled(state.cut);
    commandPaste_->setEnabled(state.paste);
    commandSelectAll_->setEnabled(state.selectAll);
    commandDelete_->setEnabled(state.del);
}

void CalculatorWindow::SetHistoryMenuState(const HistoryMenuState& state) {
    historyCopy_->setEnabled(state.copy);
    historyAdd_->setEnabled(state.add);
}

void CalculatorWindow::RefreshCommandMenu() {
    SetCommandMenuState(CommandMenuStateFor(ClipboardHasText(), commandLine_->text().isEmpty(),
                                            SelectionOf(*commandLine_).length));
}

void CalculatorWindow::RefreshHistoryMenu() {
    const HistoryMenuState current{historyCopy_->isEnabled(), historyAdd_->isEnabled()};
    SetHistoryMenuState(
        HistoryMenuStateFor(historyModel_->rowCount(), SelectedLine() >= 0, current));
}

bool CalculatorWindow::RunShortcut(const QKeyEvent& key, const QList<QAction*>& items,
                                   void (CalculatorWindow::*refresh)()) {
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
