// The catalog's row readers on any text, and on rows laid out as the tables lay them out.
//
// Input: any row. When it holds two line feeds, the three pieces they separate are also put
// together as the rows "1 [A] = F [B]" and "A = F [B]", whose number must read as F and whose
// units as "[A]" and "[B]" wherever the pieces keep to the tables' layout.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalog/catalog_rows.h"
#include "engine/number_text.h"

namespace {

// A unit text of the tables: no blank, no "[", "]" or "=".
bool IsUnitText(std::string_view unit) {
    return !unit.empty() && unit.find_first_of(" []=") == std::string_view::npos;
}

// A factor text of the tables: digits with an optional "." and an optional exponent "E", an
// optional "-" and digits. Kept to a length that stays well inside the value range.
bool IsFactorText(std::string_view factor) {
    size_t at = 0;
    size_t digits = 0;
    const auto skipDigits = [&] {
        const size_t from = at;
        while (at < factor.size() && factor[at] >= '0' && factor[at] <= '9')
            ++at;
        return at - from;
    };
    digits += skipDigits();
    if (at < factor.size() && factor[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0 || digits > 30)
        return false;
    if (at < factor.size() && factor[at] == 'E') {
        ++at;
        if (at < factor.size() && factor[at] == '-')
            ++at;
        const size_t exponentDigits = skipDigits();
        if (exponentDigits == 0 || exponentDigits > 3)
            return false;
    }
    return at == factor.size();
}

// What holds for any text: the number is a piece of the row, the units are bracketed pieces
// of it (the second from the last "["), and the localized number differs only in its separator.
void CheckAnyRow(std::string_view row) {
    const std::string number = numora::ExtractRowNumber(row);
    if (row.find(number) == std::string_view::npos)
        std::abort();
    std::string localized = number;
    std::replace(localized.begin(), localized.end(), '.', ',');
    if (numora::LocalizedRowNumber(row, ',') != localized)
        std::abort();

    const numora::RowUnits units = numora::ExtractRowUnits(row);
    if (row.find('[') == std::string_view::npos) {
        if (!units.from.empty() || !units.to.empty())
            std::abort();
        return;
    }
    // The first label ends at its only "]", or else runs to the end of the row.
    const size_t close = units.from.find(']');
    if (!units.from.starts_with('[') || row.find(units.from) == std::string_view::npos ||
        (close == std::string::npos ? !row.ends_with(units.from)
                                    : close + 1 != units.from.size())) {
        std::abort();
    }
    if (!units.to.starts_with('[') || !row.ends_with(units.to) || units.to.rfind('[') != 0) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckAnyRow(input);

    const size_t firstBreak = input.find('\n');
    const size_t secondBreak =
        firstBreak == std::string_view::npos ? firstBreak : input.find('\n', firstBreak + 1);
    if (secondBreak == std::string_view::npos)
        return 0;
    const std::string_view from = input.substr(0, firstBreak);
    const std::string_view factor = input.substr(firstBreak + 1, secondBreak - firstBreak - 1);
    const std::string_view to = input.substr(secondBreak + 1);
    if (!IsFactorText(factor) || !IsUnitText(to))
        return 0;
    numora::ParseNumber(factor, '.');  // throws, and so fails, if the number does not read

    // A constant row: its symbol may be any text without "=".
    const std::string constant =
        std::string(from) + " = " + std::string(factor) + " [" + std::string(to) + "]";
    CheckAnyRow(constant);
    if (from.find('=') == std::string_view::npos && numora::ExtractRowNumber(constant) != factor)
        std::abort();

    if (!IsUnitText(from))
        return 0;
    const std::string conversion =
        "1 [" + std::string(from) + "] = " + std::string(factor) + " [" + std::string(to) + "]";
    CheckAnyRow(conversion);
    const numora::RowUnits units = numora::ExtractRowUnits(conversion);
    if (numora::ExtractRowNumber(conversion) != factor ||
        units.from != "[" + std::string(from) + "]" || units.to != "[" + std::string(to) + "]") {
        std::abort();
    }
    return 0;
}
