#include "engine/random_integer.h"

#include <chrono>

namespace numora {
namespace {

uint32_t generatorState = 0;

// A linear congruential step: s becomes (s × 134775813 + 1) modulo 2^32.
uint32_t NextState(uint32_t state) {
    return state * 134775813u + 1u;
}

}  // namespace

int32_t RandomInteger(int32_t n) {
    generatorState =
        static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    generatorState = NextState(generatorState);
    // floor(s × |n| / 2^32), between 0 and |n| - 1.
    const auto magnitude = static_cast<uint64_t>(n < 0 ? -static_cast<int64_t>(n) : n);
    const auto scaled = static_cast<int64_t>((generatorState * magnitude) >> 32);
    return static_cast<int32_t>(n < 0 ? -scaled : scaled);
}

}  // namespace numora
