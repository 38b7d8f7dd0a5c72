// Finding in the history: the list shows the pairs that match while the find bar is open, and
// the whole history again, at the chosen line, once it closes. The command line is not touched.
#include <QListView>

#include "session/history_filter.h"
#include "ui/main/command_line_edit.h"
#include "ui/main/history_find_bar.h"
#include "ui/main/main_window.h"

namespace numora {

bool CalculatorWindow::Finding() const {
    return findBar_->isVisible();
}

void CalculatorWindow::OpenFind() {
    findBar_->Open();
    ShowPairCount();
}

void CalculatorWindow::Find(const QString& text) {
    historyFilter_->SetSearchText(text);
    ShowPairCount();
}

void CalculatorWindow::ShowPairCount() {
    findBar_->ShowPairCount(historyFilter_->PairCount());
}

void CalculatorWindow::EnterMatches() {
    if (history_->model()->rowCount() == 0)
        return;
    history_->setFocus();
    if (SelectedLine() < 0)
        SelectLine(0);
}

void CalculatorWindow::CloseFind() {
    const int chosen =
        historyFilter_->mapToSource(history_->model()->index(SelectedLine(), 0)).row();
    findBar_->hide();
    historyFilter_->SetSearchText({});
    if (chosen < 0) {
        commandLine_->setFocus();
        return;
    }
    history_->setFocus();
    SelectLine(chosen);
}

}  // namespace numora
