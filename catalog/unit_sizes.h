// The sizes of the converter's units, from their definitions: the exact ratios of which the
// conversion rows show roundings.
#pragma once

#include <cstddef>

namespace numora {

// The ratio of the two units of the conversion row at index (of CatalogConversions): how many of
// its second unit make one of its first. "1 [m] = 3.28084 [ft]" shows 1 / 0.3048 rounded.
long double ExactConversionFactor(std::size_t index);

}  // namespace numora
