// The history's lines: expression lines at even rows, result lines at odd rows.
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace numora {

class HistoryModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QStringList& Lines() const { return lines_; }
    void SetLines(QStringList lines);
    void AppendPair(const QString& expression, const QString& result);
    void Clear();

private:
    QStringList lines_;
};

}  // namespace numora
