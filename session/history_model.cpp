/*
 * Serves the history to Qt's views as a flat list whose row numbers are indexes into lines_. Each
 * change of lines_ therefore runs between Qt's begin and end calls, as a reset or as two inserted
 * rows.
 */
#include "session/history_model.h"

#include "base/codepage.h"
#include "engine/blank_trim.h"

namespace numora {

int HistoryModel::rowCount(const QModelIndex& parent) const {
    // A line has no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
        case Qt::DisplayRole:
            return Line(index.row());
        case KindRole:
            return QVariant::fromValue(Kind(index.row()));
        case ContentRole:
            return QString::fromStdString(Cp1252ToUtf8(TrimBlanks(LineAt(index.row()))));
        default:
            return {};
    }
}

QString HistoryModel::Line(int row) const {
    return QString::fromStdString(Cp1252ToUtf8(LineAt(row)));
}

HistoryLineKind HistoryModel::Kind(int row) const {
    return KindOfLine(LineAt(row));
}

std::string_view HistoryModel::LineAt(int row) const {
    // No range check here: data checks its index first, and callers of Line and Kind must pass an
    // existing row.
    return lines_[static_cast<size_t>(row)];
}

void HistoryModel::SetLines(HistoryLines lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

void HistoryModel::AppendPair(std::string_view expression, std::string_view result) {
    const int first = rowCount();
    // Both ends are inclusive: with four lines held, rows 4 and 5 are announced.
    beginInsertRows(QModelIndex(), first, first + 1);
    lines_.push_back(expression);
    lines_.push_back(result);
    endInsertRows();
}

void HistoryModel::Clear() {
    SetLines({});
}

}  // namespace numora
