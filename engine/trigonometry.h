// The trigonometric functions of an argument in degrees or radians.
#pragma once

namespace numora {

// An argument as the trigonometric functions see it. Degrees are reduced modulo 360 (exactly);
// a multiple of 90 degrees is kept as a number of quarter turns, whose sine and cosine are exactly
// 0, 1 or -1. Any other angle is converted to radians as (degrees / 180) × pi.
class Angle {
public:
    static Angle FromDegrees(long double degrees);
    static Angle FromRadians(long double radians);

    long double Sine() const;
    long double Cosine() const;
    // Sine / cosine and cosine / sine at the quarter turns, so that tan(90) is a division by zero;
    // the library's tangent (and its reciprocal) elsewhere.
    long double Tangent() const;
    long double Cotangent() const;

private:
    Angle(long double radians, int quarterTurns) : radians_(radians), quarterTurns_(quarterTurns) {}

    bool IsQuarterTurn() const { return quarterTurns_ >= 0; }

    long double radians_;
    int quarterTurns_;  // 0 to 3, or -1 for an angle in radians_
};

}  // namespace numora
