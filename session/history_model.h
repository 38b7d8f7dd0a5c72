// The history's lines, each an expression or a result as the line itself says. They are kept as
// the Windows-1252 texts that the engine writes and the history file stores, so that loading and
// saving a long history converts nothing; a line becomes a QString only when it is shown or read.
#pragma once

#include <QAbstractListModel>
#include <string_view>

#include "settings/history_line_kind.h"
#include "settings/history_lines.h"

namespace numora {

class HistoryModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum DataRole {
        KindRole = Qt::UserRole,  // the line's HistoryLineKind
        ContentRole,              // what Add and Copy take: a result's bare number, an expression
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const HistoryLines& Lines() const { return lines_; }
    QString Line(int row) const;
    HistoryLineKind Kind(int row) const;
    void SetLines(HistoryLines lines);
    void AppendPair(std::string_view expression, std::string_view result);
    void Clear();

private:
    std::string_view LineAt(int row) const;

    HistoryLines lines_;
};

}  // namespace numora
