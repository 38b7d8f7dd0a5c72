/*
 * Converts between two text fields: the source is trimmed, parsed, multiplied by a factor worked
 * out from the units' sizes, and formatted into the other field. Failures leave as exceptions, so
 * the order in which the fields are changed decides what remains in them.
 */
#include "catalog/converter.h"

#include <cmath>
#include <utility>

#include "base/errors.h"
#include "catalog/catalog_content.h"
#include "catalog/catalog_rows.h"
#include "catalog/unit_sizes.h"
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
// converted with the row's exact factor (its reciprocal backward). Without a row the factor is
// the empty text, which is no number.
void ConvertStep(ConverterFields& fields, Direction direction, std::optional<std::size_t> row,
                 char separator) {
    const bool forward = direction == Direction::Forward;
    std::string& target = forward ? fields.lower : fields.upper;
    const std::string& source = forward ? fields.upper : fields.lower;
    // Cleared before anything can throw, so a failed conversion leaves no earlier result beside
    // the new input.
    target.clear();
    RowUnits units = row ? ExtractRowUnits(CatalogConversions()[*row]) : RowUnits{};
    fields.upperUnit = std::move(units.from);
    fields.lowerUnit = std::move(units.to);
    // Checked after the labels are set, so they are emptied too when no row is chosen.
    if (!row)
        throw FloatConversionError("");
    const long double factor = ExactConversionFactor(*row);
    const long double value = ParseNumber(source, separator);
    // With factor 100, "2" in the upper field gives 200 below; backward, 200 * (1 / 100) gives 2.
    target = FormatNumber(Product(value, forward ? factor : 1 / factor), separator);
}

}  // namespace

ConverterField Convert(ConverterFields& fields, ConverterField from, std::optional<std::size_t> row,
                       char separator) {
    fields.upper = std::string(TrimBlanks(fields.upper));
    fields.lower = std::string(TrimBlanks(fields.lower));
    if (from == ConverterField::Lower && !fields.lower.empty()) {
        ConvertStep(fields, Direction::Backward, row, separator);
        return ConverterField::Upper;
    }
    // Also reached from an empty lower field, which is then filled from the upper one.
    if (from != ConverterField::Neither && !fields.upper.empty()) {
        ConvertStep(fields, Direction::Forward, row, separator);
        return ConverterField::Lower;
    }
    return ConverterField::Neither;
}

int SteppedRow(int selected, int rowCount, int step) {
    if (selected < 0)
        return step > 0 && rowCount > 0 ? 0 : selected;
    // In a list of 5 rows, a step down from row 4 gives 5, which is out of range, so row 4 stays
    // selected.
    const int next = selected + step;
    return next >= 0 && next < rowCount ? next : selected;
}

}  // namespace numora
