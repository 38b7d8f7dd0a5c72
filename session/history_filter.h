// The history seen through a search: the expression/result pairs in which the expression or the
// result holds the searched text, whatever the letters' case. With no text it passes every line.
// A line whose partner is missing (a history read up to an error) is a pair of its own.
#pragma once

#include <QSortFilterProxyModel>
#include <string>

namespace numora {

class HistoryModel;

class HistoryFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit HistoryFilter(HistoryModel& history, QObject* parent = nullptr);

    void SetSearchText(const QString& text);
    // How many pairs the lines shown make up.
    int PairCount() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool LineMatches(int row) const;
    // The other line of the row's pair, or -1.
    int PartnerOf(int row) const;

    HistoryModel& history_;
    std::string search_;  // Windows-1252, in lower case
};

}  // namespace numora
