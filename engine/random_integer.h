// The generator behind "rand": the engine's only state.
#pragma once

#include <cstdint>

namespace numora {

// Reseeds the generator from the clock, advances it one step and returns a whole number spread
// uniformly over 0 to n - 1 for n > 0, over n + 1 to 0 for n < 0, and 0 for n = 0.
int32_t RandomInteger(int32_t n);

}  // namespace numora
