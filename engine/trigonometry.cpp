#include "engine/trigonometry.h"

#include <cmath>

#include "engine/arithmetic.h"
#include "engine/math_constants.h"

namespace numora {
namespace {

constexpr long double kSines[] = {0, 1, 0, -1};
constexpr long double kCosines[] = {1, 0, -1, 0};

}  // namespace

Angle Angle::FromDegrees(long double degrees) {
    const long double reduced = std::fmod(degrees, 360.0L);
    if (std::fmod(reduced, 90.0L) == 0) {
        const int quarters = static_cast<int>(reduced / 90);  // -3 to 3
        return Angle(0, (quarters + 4) % 4);
    }
    return Angle(reduced / 180 * kPi, -1);
}

Angle Angle::FromRadians(long double radians) {
    return Angle(radians, -1);
}

long double Angle::Sine() const {
    return IsQuarterTurn() ? kSines[quarterTurns_] : std::sin(radians_);
}

long double Angle::Cosine() const {
    return IsQuarterTurn() ? kCosines[quarterTurns_] : std::cos(radians_);
}

long double Angle::Tangent() const {
    return IsQuarterTurn() ? Divide(Sine(), Cosine()) : std::tan(radians_);
}

long double Angle::Cotangent() const {
    return IsQuarterTurn() ? Divide(Cosine(), Sine()) : Divide(1, std::tan(radians_));
}

}  // namespace numora
