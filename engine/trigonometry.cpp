#include "engine/trigonometry.h"

#include <cmath>

#include "engine/arithmetic.h"
#include "engine/math_constants.h"

namespace numora {
namespace {

constexpr long double kSines[] = {0, 1, 0, -1};
constexpr long double kCosines[] = {1, 0, -1, 0};

// The library's sine, cosine and tangent are exact to their last bits everywhere only near zero:
// MinGW's use the x87's own instructions, which reduce their argument with a pi of 66 bits, so
// that sin(3.1415926536) there differs from glibc's in the tenth digit. So an angle is brought
// within an eighth of a turn of zero first, as x - n * pi/2 with pi/2 in three parts: n times each
// of the first two, of 32 bits, is exact for n below 2^31, and the third takes pi/2 to 128 bits.
constexpr long double kHalfPiHigh = 0x1.921fb544p+0L;
constexpr long double kHalfPiMiddle = 0x1.0b4611a6p-34L;
constexpr long double kHalfPiLow = 0x1.3198a2e03707344ap-69L;
constexpr long double kLargestReduced = 0x1p31L;

struct QuarterTurns {
    long double rest;  // the angle less `turns` quarter turns
    unsigned turns;    // modulo 4
};

QuarterTurns ReduceRadians(long double radians) {
    const long double turns = std::nearbyint(radians / (kPi / 2));
    if (!(std::fabs(turns) < kLargestReduced))  // and not a number
        return {radians, 0};
    const long double rest =
        ((radians - turns * kHalfPiHigh) - turns * kHalfPiMiddle) - turns * kHalfPiLow;
    return {rest, static_cast<unsigned>(static_cast<long long>(turns) & 3)};
}

long double SineOf(long double radians) {
    const auto [rest, turns] = ReduceRadians(radians);
    const long double value = turns % 2 == 0 ? std::sin(rest) : std::cos(rest);
    return turns < 2 ? value : -value;
}

long double CosineOf(long double radians) {
    const auto [rest, turns] = ReduceRadians(radians);
    const long double value = turns % 2 == 0 ? std::cos(rest) : std::sin(rest);
    return turns == 0 || turns == 3 ? value : -value;
}

long double TangentOf(long double radians) {
    const auto [rest, turns] = ReduceRadians(radians);
    return turns % 2 == 0 ? std::tan(rest) : -1 / std::tan(rest);
}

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
    return IsQuarterTurn() ? kSines[quarterTurns_] : SineOf(radians_);
}

long double Angle::Cosine() const {
    return IsQuarterTurn() ? kCosines[quarterTurns_] : CosineOf(radians_);
}

long double Angle::Tangent() const {
    return IsQuarterTurn() ? Divide(Sine(), Cosine()) : TangentOf(radians_);
}

long double Angle::Cotangent() const {
    return IsQuarterTurn() ? Divide(Cosine(), Sine()) : Divide(1, TangentOf(radians_));
}

}  // namespace numora
