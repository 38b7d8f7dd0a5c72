/*
 * Serves lines_ to views, converting a line with FromCp1252 on each read, and brackets changes
 * with begin and end calls so views stay in step.
 */
#include "ui/main/history_model.h"

#include "ui/main/code_page_text.h"

namespace numora {

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    // Line's at() throws on a row out of range, so the index is checked first.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return Line(index.row());
}

QString HistoryModel::Line(int row) const {
    return FromCp1252(lines_.at(static_cast<size_t>(row)));
}

void HistoryModel::SetLines(std::vector<std::string> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

void HistoryModel::AppendPair(std::string expression, std::string result) {
    const int first = rowCount();
    // The last row is inclusive: with four lines held, the pair takes rows 4 and 5.
    beginInsertRows(QModelIndex(), first, first + 1);
    lines_.push_back(std::move(expression));
    lines_.push_back(std::move(result));
    endInsertRows();
}

void HistoryModel::Clear() {
    SetLines({});
}

}  // namespace numora
