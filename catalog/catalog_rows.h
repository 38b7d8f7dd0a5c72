// Reading a number and a pair of units back out of a constant or conversion row.
#pragma once

#include <string>
#include <string_view>

namespace numora {

// The number text between "= " and the blank before the last "[": the value of
// "pi = 3.1415926535898 [1]", the factor of "1 [m] = 100 [cm]". Empty for the empty text.
std::string ExtractRowNumber(std::string_view row);

struct RowUnits {
    std::string from;  // "[m]"
    std::string to;    // "[cm]"

    bool operator==(const RowUnits&) const = default;
};

// The two bracketed unit labels of a conversion row; two empty texts for the empty text.
RowUnits ExtractRowUnits(std::string_view row);

// The row's number as the user's numbers are written: with separator in place of the "." that
// the tables always use.
std::string LocalizedRowNumber(std::string_view row, char separator);

// The row as a list shows it: its number written with separator, the rest as it is.
std::string LocalizedRow(std::string_view row, char separator);

}  // namespace numora
