#include "session/history_model.h"

#include "base/codepage.h"

namespace numora {

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return Line(index.row());
}

QString HistoryModel::Line(int row) const {
    return QString::fromStdString(Cp1252ToUtf8(lines_[static_cast<size_t>(row)]));
}

void HistoryModel::SetLines(HistoryLines lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

void HistoryModel::AppendPair(std::string_view expression, std::string_view result) {
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + 1);
    lines_.push_back(expression);
    lines_.push_back(result);
    endInsertRows();
}

void HistoryModel::Clear() {
    SetLines({});
}

}  // namespace numora
