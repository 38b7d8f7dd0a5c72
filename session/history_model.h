// The history's lines: expression lines at even rows, result lines at odd rows. They are kept as
// the Windows-1252 texts that the engine writes and the history file stores, so that loading and
// saving a long history converts nothing; a line becomes a QString only when it is shown or read.
#pragma once

#include <QAbstractListModel>
#include <string_view>

#include "settings/history_lines.h"

namespace numora {

class HistoryModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const HistoryLines& Lines() const { return lines_; }
    QString Line(int row) const;
    void SetLines(HistoryLines lines);
    void AppendPair(std::string_view expression, std::string_view result);
    void Clear();

private:
    HistoryLines lines_;
};

}  // namespace numora
