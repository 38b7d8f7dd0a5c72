// The two popup menus, built from their tables, and the states that enable their items.
#include <QCoreApplication>
#include <QListView>
#include <QMenu>

#include "session/calculator_session.h"
#include "session/command_line_model.h"
#include "ui/common/clipboard_text.h"
#include "ui/common/menu_rules.h"
#include "ui/common/popup_menus.h"
#include "ui/main/command_line_edit.h"
#include "ui/main/main_window.h"
#include "ui/main/menu_items.h"

namespace numora {

// Both menus go through MenuItemsOf, but only the command line's rows carry a state of their own;
// the history's conditions are added here by command. The callbacks capture this, so they must not
// run once the window is gone.
void CalculatorWindow::BuildMenus(PopupMenus& menus) {
    const CommandMenuState atStart = InitialCommandMenuState(ClipboardHasText());
    std::vector<PopupMenuItem> command;
    for (const Submenu& submenu : CommandMenuRows()) {
        command.push_back({.name = submenu.name,
                           .caption = QCoreApplication::translate(kMenuContext, submenu.caption),
                           .submenu = MenuItemsOf(submenu.rows, atStart)});
    }
    menus.Attach(commandLine_, command)->setObjectName(QStringLiteral("commandMenu"));

    // Copy and Add act on the selected line, and are off as the window starts; Undo clear all is
    // on while the session keeps the lines Clear all took; Find always is.
    const std::span<const MenuRow> rows = HistoryMenuRows();
    std::vector<PopupMenuItem> history = MenuItemsOf(rows, atStart);
    for (size_t row = 0; row < rows.size(); ++row) {
        // The same index fits both lists because MenuItemsOf makes one item for each row,
        // separators included.
        PopupMenuItem& item = history[row];
        switch (rows[row].command) {
            // Leaves the loop body early, so Find gets no condition and skips the line that turns
            // the start state off.
            case WindowCommand::Find:
                continue;
            case WindowCommand::UndoClearAll:
                item.enabled = [this](bool) { return session_.CanRestoreClearedHistory(); };
                break;
            // Copy and Add come here, and so does the separator, whose command is None.
            default:
                item.enabled = [this](bool current) {
                    return RowItemsEnabled(history_->model()->rowCount(), SelectedLine() >= 0,
                                           current);
                };
                break;
        }
        item.enabledAtStart = false;
    }
    menus.Attach(history_, history)->setObjectName(QStringLiteral("historyMenu"));
}

std::vector<PopupMenuItem> CalculatorWindow::MenuItemsOf(std::span<const MenuRow> rows,
                                                         const CommandMenuState& atStart) {
    std::vector<PopupMenuItem> items;
    for (const MenuRow& row : rows) {
        // The reference holds only until the next emplace_back, which may move the items, so each
        // item is finished within its own pass.
        PopupMenuItem& item = items.emplace_back(
            PopupMenuItem{.name = row.name,
                          .caption = QCoreApplication::translate(kMenuContext, row.caption),
                          .shortcut = QKeySequence(row.shortcut)});
        // A command wins over a token; a separator has neither and gets no trigger.
        if (row.command != WindowCommand::None) {
            // Captured by value, as the trigger outlives the loop's row.
            item.trigger = [this, command = row.command] { Run(command); };
        } else if (!row.token.empty()) {
            item.trigger = [this, token = QString::fromUtf8(row.token)] { InsertToken(token); };
        }
        if (row.state != nullptr) {
            // The member pointer picks one flag from a state worked out afresh at each call;
            // atStart is read only now and not kept.
            item.enabled = [this, state = row.state](bool) { return CommandMenuStateNow().*state; };
            item.enabledAtStart = atStart.*row.state;
        }
    }
    return items;
}

CommandMenuState CalculatorWindow::CommandMenuStateNow() const {
    CommandMenuState state =
        CommandMenuStateFor(ClipboardHasText(), line_->Text().isEmpty(), line_->SelectionLength());
    // Undo and redo depend on the line's own edit history, which the rule above is not given.
    state.undo = line_->CanUndo();
    state.redo = line_->CanRedo();
    return state;
}

}  // namespace numora
