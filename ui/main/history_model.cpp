#include "ui/main/history_model.h"

namespace numora {

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return lines_[index.row()];
}

void HistoryModel::SetLines(QStringList lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

void HistoryModel::AppendPair(const QString& expression, const QString& result) {
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + 1);
    lines_.append(expression);
    lines_.append(result);
    endInsertRows();
}

void HistoryModel::Clear() {
    SetLines({});
}

}  // namespace numora
