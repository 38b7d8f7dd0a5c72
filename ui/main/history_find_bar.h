// The find field over the history's lines, with the count of the pairs that match. Typing
// searches as it goes; Down or Enter moves into the matches and Escape ends the search.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace numora {

class PausedAnnouncement;

class HistoryFindBar : public QWidget {
    Q_OBJECT

public:
    explicit HistoryFindBar(QWidget* parent = nullptr);

    // Shows the bar with its text selected, for a new search or the last one.
    void Open();
    // Says how many pairs match; screen readers hear it once the typing pauses.
    void ShowPairCount(int pairs);

signals:
    void SearchChanged(const QString& text);
    void MatchesEntered();
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
    QLabel* count_;
    PausedAnnouncement* announcement_;
};

}  // namespace numora
