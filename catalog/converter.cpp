#include "catalog/converter.h"

#include <cmath>
#include <utility>

#include "base/errors.h"
#include "catalog/catalog_rows.h"
#include "engine/blank_trim.h"
#include "engine/number_text.h"

namespace numora {
namespace {

long double Product(long double value, long double factor) {
    const long double product = value * factor;
    if (std::isinf(product))
        throw OverflowError();
    return product;
}

enum class Direction { Forward, Backward };

// Empties the field converted into, shows the row's units, then writes the other field's value
// converted with the row's factor (its reciprocal backward).
void ConvertStep(ConverterFields& fields, Direction direction, std::string_view row,
                 char separator) {
    const bool forward = direction == Direction::Forward;
    std::string& target = forward ? fields.lower : fields.upper;
    const std::string& source = forward ? fields.upper : fields.lower;
    target.clear();
    RowUnits units = ExtractRowUnits(row);
    fields.upperUnit = std::move(units.from);
    fields.lowerUnit = std::move(units.to);
    const long double factor = ParseNumber(ExtractRowNumber(row), '.');
    const long double value = ParseNumber(source, separator);
    target = FormatNumber(Product(value, forward ? factor : 1 / factor), separator);
}

}  // namespace

void Convert(ConverterFields& fields, ConverterFocus focus, std::string_view row, char separator) {
    fields.upper = std::string(TrimBlanks(fields.upper));
    fields.lower = std::string(TrimBlanks(fields.lower));
    if (focus == ConverterFocus::Upper && !fields.upper.empty()) {
        ConvertStep(fields, Direction::Forward, row, separator);
    }
    if (focus == ConverterFocus::Lower && !fields.lower.empty()) {
        ConvertStep(fields, Direction::Backward, row, separator);
    }
    if (focus == ConverterFocus::Lower && !fields.upper.empty()) {
        ConvertStep(fields, Direction::Forward, row, separator);
    }
}

int SteppedRow(int selected, int rowCount, int step) {
    if (selected < 0)
        return step > 0 && rowCount > 0 ? 0 : selected;
    const int next = selected + step;
    return next >= 0 && next < rowCount ? next : selected;
}

}  // namespace numora
