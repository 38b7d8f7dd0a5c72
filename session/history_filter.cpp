#include "session/history_filter.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/math_characters.h"
#include "engine/blank_trim.h"
#include "session/history_model.h"

namespace numora {
namespace {

// Compares bytes in the history's own code, so that a long history is searched without
// converting a line.
bool ContainsIgnoringCase(std::string_view line, std::string_view lowerCaseText) {
    return std::search(line.begin(), line.end(), lowerCaseText.begin(), lowerCaseText.end(),
                       [](char lineByte, char textByte) {
                           return Cp1252ToLower(lineByte) == textByte;
                       }) != line.end();
}

}  // namespace

HistoryFilter::HistoryFilter(HistoryModel& history, QObject* parent)
    : QSortFilterProxyModel(parent), history_(history) {
    setSourceModel(&history_);
}

// The text is read as the command line reads what is typed into it, "×" as "*".
void HistoryFilter::SetSearchText(const QString& text) {
    std::string search = Utf8ToCp1252(WithPlainMathCharacters(text.toStdString()));
    std::transform(search.begin(), search.end(), search.begin(), Cp1252ToLower);
    if (search == search_)
        return;
    search_ = std::move(search);
    invalidateFilter();
}

int HistoryFilter::PairCount() const {
    int pairs = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const int sourceRow = mapToSource(index(row, 0)).row();
        const int partner = PartnerOf(sourceRow);
        // Each pair is counted at its first line.
        if (partner < 0 || partner > sourceRow)
            ++pairs;
    }
    return pairs;
}

bool HistoryFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (search_.empty())
        return true;
    const int partner = PartnerOf(sourceRow);
    return LineMatches(sourceRow) || (partner >= 0 && LineMatches(partner));
}

// A result is searched without the blanks that set it in from its expression.
bool HistoryFilter::LineMatches(int row) const {
    return ContainsIgnoringCase(TrimBlanks(history_.Lines()[static_cast<size_t>(row)]), search_);
}

int HistoryFilter::PartnerOf(int row) const {
    const bool result = history_.Kind(row) == HistoryLineKind::Result;
    const int partner = result ? row - 1 : row + 1;
    if (partner < 0 || partner >= history_.rowCount())
        return -1;
    const HistoryLineKind partnerKind =
        result ? HistoryLineKind::Expression : HistoryLineKind::Result;
    return history_.Kind(partner) == partnerKind ? partner : -1;
}

}  // namespace numora
