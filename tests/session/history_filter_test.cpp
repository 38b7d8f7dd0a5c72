// Finding in the history: which lines a search passes, pair by pair, whatever the case, and how
// many pairs they make.
#include "session/history_filter.h"

#include <gtest/gtest.h>

#include "session/history_model.h"

namespace numora {
namespace {

QStringList Shown(const HistoryFilter& filter) {
    QStringList lines;
    for (int row = 0; row < filter.rowCount(); ++row)
        lines.push_back(filter.index(row, 0).data().toString());
    return lines;
}

TEST(HistoryFilter, ASearchShowsThePairsWhoseExpressionOrResultHoldsItInAnyCase) {
    HistoryModel history;
    history.SetLines({"2+3", "   5", "sin(30)", "   0,5", "1e15*1", "   1E15", "7*7", "   49"});
    HistoryFilter filter(history);
    const struct {
        const char* search;
        QStringList shown;
        int pairs;
    } cases[] = {
        {"", {"2+3", "   5", "sin(30)", "   0,5", "1e15*1", "   1E15", "7*7", "   49"}, 4},
        {"5", {"2+3", "   5", "sin(30)", "   0,5", "1e15*1", "   1E15"}, 3},
        {"SIN", {"sin(30)", "   0,5"}, 1},
        {"E15", {"1e15*1", "   1E15"}, 1},
        {"0,5", {"sin(30)", "   0,5"}, 1},
        {"7*", {"7*7", "   49"}, 1},
        {"7\u00D7", {"7*7", "   49"}, 1},  // written as the command line reads it
        {"   ", {}, 0},
        {"x", {}, 0},
    };
    for (const auto& c : cases) {
        filter.SetSearchText(QString::fromUtf8(c.search));
        EXPECT_EQ(Shown(filter), c.shown) << c.search;
        EXPECT_EQ(filter.PairCount(), c.pairs) << c.search;
    }
}

// A history read up to an error, or written by another program: a line without its partner is a
// pair of its own.
TEST(HistoryFilter, ALineWithoutItsPartnerIsAPairOfItsOwn) {
    HistoryModel history;
    history.SetLines({"   7", "1+1", "   2", "3*3"});
    HistoryFilter filter(history);
    EXPECT_EQ(filter.PairCount(), 3);
    filter.SetSearchText("7");
    EXPECT_EQ(Shown(filter), QStringList({"   7"}));
    filter.SetSearchText("3");
    EXPECT_EQ(Shown(filter), QStringList({"3*3"}));
    filter.SetSearchText("2");
    EXPECT_EQ(Shown(filter), QStringList({"1+1", "   2"}));
}

TEST(HistoryFilter, APairAddedWhileSearchingShowsWhenItMatches) {
    HistoryModel history;
    history.SetLines({"2+3", "   5"});
    HistoryFilter filter(history);
    filter.SetSearchText("\u00B2");
    EXPECT_EQ(filter.rowCount(), 0);
    history.AppendPair("1+1", "   2");
    history.AppendPair("4\xB2", "   16");
    EXPECT_EQ(Shown(filter), QStringList({"4\u00B2", "   16"}));
}

}  // namespace
}  // namespace numora
