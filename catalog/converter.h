// The unit converter's arithmetic and the steps of a conversion, without a window.
#pragma once

#include <string>
#include <string_view>

namespace numora {

// What a conversion reads and writes: the two value fields and the unit labels beside them.
struct ConverterFields {
    std::string upper;  // a value in the row's first unit
    std::string lower;  // a value in the row's second unit
    std::string upperUnit;
    std::string lowerUnit;

    bool operator==(const ConverterFields&) const = default;
};

enum class ConverterFocus { Elsewhere, Upper, Lower };

// One conversion with the row's factor. Trims both fields; with the focus in the upper field
// converts it into the lower one; with the focus in the lower field converts that back into the
// upper one and the result forward again. Numbers in the fields use separator, the row's factor
// always ".". Raises ConversionError or OverflowError, leaving the fields as far as it got.
void Convert(ConverterFields& fields, ConverterFocus focus, std::string_view row, char separator);

// The row after Up (step -1) or Down (step 1) in a list of rowCount rows, where selected is -1
// when no row is selected: Down then goes to the first row; neither moves past an end.
int SteppedRow(int selected, int rowCount, int step);

}  // namespace numora
