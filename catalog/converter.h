// The unit converter's arithmetic and the steps of a conversion, without a window.
#pragma once

#include <cstddef>
#include <optional>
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

// One of the two value fields.
enum class ConverterField { Neither, Upper, Lower };

// One conversion with the exact factor of the conversion row at index row (of CatalogConversions;
// none without a chosen row), from the field the user works in. Trims both fields; from the upper
// field converts it into the lower one; from the lower field converts it back into the upper one,
// or, while the lower field is empty, the upper one forward. The field read keeps its text, so a
// value typed stays as typed. Numbers in the fields use separator. Returns the field written.
// Raises ConversionError (also without a row) or OverflowError, leaving the fields as far as it
// got.
ConverterField Convert(ConverterFields& fields, ConverterField from, std::optional<std::size_t> row,
                       char separator);

// The row after Up (step -1) or Down (step 1) in a list of rowCount rows, where selected is -1
// when no row is selected: Down then goes to the first row; neither moves past an end.
int SteppedRow(int selected, int rowCount, int step);

}  // namespace numora
