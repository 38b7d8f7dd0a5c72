// The constants the engine computes with, in extended precision.
#pragma once

namespace numora {

inline constexpr long double kPi = 3.1415926535897932385L;
inline constexpr long double kDegreesPerRadian = 57.295779513082320877L;

}  // namespace numora
