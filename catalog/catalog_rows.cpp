/*
 * Cuts catalog rows apart by their "=" and square brackets, and puts a row together again with
 * another decimal separator.
 */
#include "catalog/catalog_rows.h"

#include <algorithm>

namespace numora {

std::string ExtractRowNumber(std::string_view row) {
    const std::size_t equals = row.find('=');
    // Without "=" the search starts at 1; min keeps substr from throwing when the row ends right
    // after its "=".
    const std::string_view rest =
        row.substr(std::min(row.size(), equals == row.npos ? 1 : equals + 2));
    const std::size_t bracket = rest.rfind('[');
    if (bracket == rest.npos || bracket < 1)
        return {};
    return std::string(rest.substr(0, bracket - 1));
}

RowUnits ExtractRowUnits(std::string_view row) {
    const std::size_t first = row.find('[');
    if (first == row.npos)
        return {};
    const std::string_view units = row.substr(first);
    const std::size_t close = units.find(']');
    // With a single bracketed unit both texts are that unit; the second one runs to the end of the
    // row.
    return {std::string(units.substr(0, close == units.npos ? units.size() : close + 1)),
            std::string(units.substr(units.rfind('[')))};
}

std::string LocalizedRowNumber(std::string_view row, char separator) {
    std::string number = ExtractRowNumber(row);
    std::replace(number.begin(), number.end(), '.', separator);
    return number;
}

std::string LocalizedRow(std::string_view row, char separator) {
    const std::size_t equals = row.find('=');
    if (equals == row.npos)
        return std::string(row);
    const std::size_t start = std::min(row.size(), equals + 2);
    // One character replaces another, so the old length still fits: in "1 [m] = 3.28084 [ft]" the
    // number starts at 8 and takes 7.
    const std::size_t length = ExtractRowNumber(row).size();
    return std::string(row.substr(0, start)) + LocalizedRowNumber(row, separator) +
           std::string(row.substr(start + length));
}

}  // namespace numora
