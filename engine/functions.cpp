/*
 * Computes the calculator's functions on one number each. ApplyFunction parses the argument text
 * and calls the table entry's function with the value and the settings, a signature kept even
 * where the settings go unused. Angles are converted on the way in for the trigonometric functions
 * and on the way out for their inverses. Divisions go through the checked Divide, so a pole it
 * meets as a zero divisor raises an error, while some inverse functions return infinity near
 * theirs.
 */
#include "engine/functions.h"

#include <cmath>
#include <limits>

#include "engine/arithmetic.h"
#include "engine/math_constants.h"
#include "engine/number_text.h"
#include "engine/random_integer.h"
#include "engine/trigonometry.h"

namespace numora {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
// An absolute tolerance, used for distances from 0 and, by subtracting first, from 1 and -1.
constexpr long double kNearZero = 1e-16L;

bool IsNearZero(long double x) {
    return std::fabs(x) <= kNearZero;
}

Angle ArgumentAngle(long double x, const EngineSettings& settings) {
    return settings.degreeMode ? Angle::FromDegrees(x) : Angle::FromRadians(x);
}

// An inverse trigonometric result, in degrees while they are the angle unit.
long double ResultAngle(long double radians, const EngineSettings& settings) {
    return settings.degreeMode ? radians * kDegreesPerRadian : radians;
}

long double HyperbolicSine(long double x) {
    return IsNearZero(x) ? 0 : (Exp(x) - Exp(-x)) / 2;
}

long double HyperbolicCosine(long double x) {
    return IsNearZero(x) ? 1 : (Exp(x) + Exp(-x)) / 2;
}

long double HyperbolicTangent(long double x) {
    return IsNearZero(x) ? 0 : Divide(HyperbolicSine(x), HyperbolicCosine(x));
}

// arcsin and arccos through arctan2; outside -1 to 1 the square root fails.
long double ArcSine(long double x) {
    return std::atan2(x, SquareRoot(1 - Multiply(x, x)));
}
long double ArcCosine(long double x) {
    // The factored form of 1 - x² keeps precision near 1 and -1, where squaring first would cancel
    // digits. As atan2 also sees the sign of x, the result runs from 0 to π: x = -1 gives atan2(0,
    // -1) = π.
    return std::atan2(SquareRoot(Multiply(1 + x, 1 - x)), x);
}

// ln(x + sqrt(x² + 1)); a negative x is taken as -asinh(-x), where the sum would cancel out.
long double AreaHyperbolicSine(long double x) {
    // Recurses once at most, since -x is then positive.
    if (x < 0)
        return -AreaHyperbolicSine(-x);
    return Ln(x + SquareRoot(Add(Multiply(x, x), 1)));
}

// ½ ln(numerator / denominator) of atanh and acoth: plus infinity near x = 1, minus infinity near
// x = -1.
long double HalfLogOfRatio(long double x, long double numerator, long double denominator) {
    // Both ends are tested before the division: for atanh, x = 1 would divide 2 by 0 and x = -1
    // would take the logarithm of 0. Elsewhere, acoth(2) is ln(3 / 1) / 2, about 0.549.
    if (IsNearZero(x - 1))
        return kInfinity;
    if (IsNearZero(x + 1))
        return -kInfinity;
    return Ln(Divide(numerator, denominator)) / 2;
}

}  // namespace

namespace function_values {

// "rand": the argument written with up to 18 significant digits must be a 32-bit integer text.
long double Rand(long double x, const EngineSettings& s) {
    // Going through text makes the integer check apply to the rounded decimal digits, not to the
    // binary value.
    return RandomInteger(ParseInteger(FormatGeneral(x, 18, s.decimalSeparator)));
}
long double Abs(long double x, const EngineSettings&) {
    return std::fabs(x);
}
long double Exponential(long double x, const EngineSettings&) {
    return Exp(x);
}
long double Cot(long double x, const EngineSettings& s) {
    return ArgumentAngle(x, s).Cotangent();
}
long double Csc(long double x, const EngineSettings& s) {
    return Divide(1, ArgumentAngle(x, s).Sine());
}
long double Sec(long double x, const EngineSettings& s) {
    return Divide(1, ArgumentAngle(x, s).Cosine());
}
long double Tan(long double x, const EngineSettings& s) {
    return ArgumentAngle(x, s).Tangent();
}
long double Cos(long double x, const EngineSettings& s) {
    return ArgumentAngle(x, s).Cosine();
}
long double Sin(long double x, const EngineSettings& s) {
    return ArgumentAngle(x, s).Sine();
}
long double Csch(long double x, const EngineSettings&) {
    return Divide(1, HyperbolicSine(x));
}
long double Sech(long double x, const EngineSettings&) {
    return Divide(1, HyperbolicCosine(x));
}
long double Tanh(long double x, const EngineSettings&) {
    return HyperbolicTangent(x);
}
long double Cosh(long double x, const EngineSettings&) {
    return HyperbolicCosine(x);
}
long double Sinh(long double x, const EngineSettings&) {
    return HyperbolicSine(x);
}
long double Coth(long double x, const EngineSettings&) {
    // Near zero HyperbolicTangent returns exactly 0, so the division raises its error instead of
    // giving a huge value.
    return Divide(1, HyperbolicTangent(x));
}
long double Acot(long double x, const EngineSettings& s) {
    // Zero is handled apart because 1/x has no value there. A negative x gives a negative angle,
    // acot(-1) being -45 degrees, so the result jumps from near -90 to 90 degrees at zero.
    return ResultAngle(IsNearZero(x) ? kPi / 2 : std::atan(Divide(1, x)), s);
}
long double Acsc(long double x, const EngineSettings& s) {
    // An argument between -1 and 1 but not near zero makes 1/x exceed 1 in magnitude, and the
    // square root in ArcSine fails: x = 0.5 leads to the root of 1 - 4.
    return IsNearZero(x) ? kInfinity : ResultAngle(ArcSine(Divide(1, x)), s);
}
long double Asec(long double x, const EngineSettings& s) {
    return IsNearZero(x) ? kInfinity : ResultAngle(ArcCosine(Divide(1, x)), s);
}
long double Atan(long double x, const EngineSettings& s) {
    return ResultAngle(std::atan(x), s);
}
long double Acos(long double x, const EngineSettings& s) {
    return ResultAngle(ArcCosine(x), s);
}
long double Asin(long double x, const EngineSettings& s) {
    return ResultAngle(ArcSine(x), s);
}
long double Acoth(long double x, const EngineSettings&) {
    return HalfLogOfRatio(x, x + 1, x - 1);
}
// ln(1/x + sqrt(1 + 1/x²)), which is asinh(1/x).
long double Acsch(long double x, const EngineSettings&) {
    return AreaHyperbolicSine(Divide(1, x));
}
long double Asech(long double x, const EngineSettings&) {
    if (IsNearZero(x))
        return kInfinity;
    // Also accepts an x above 1 by no more than the tolerance, for which 1 - x² could be negative.
    // Below 1 the formula applies: x = 0.6 gives ln((1 + 0.8) / 0.6) = ln 3.
    if (IsNearZero(x - 1))
        return 0;
    return Ln(Divide(1 + SquareRoot(1 - Multiply(x, x)), x));
}
long double Atanh(long double x, const EngineSettings&) {
    return HalfLogOfRatio(x, 1 + x, 1 - x);
}
long double Acosh(long double x, const EngineSettings&) {
    // For x ≥ 1 this equals ln(x + sqrt(x² - 1)) without squaring x: 1.25 gives 1.25 + 2.25 ×
    // sqrt(0.25 / 2.25) = 2, so ln 2. Below -1 the quotient is positive again, but the sum is
    // negative: -1.25 leads to ln(-2).
    return Ln(Add(x, Multiply(x + 1, SquareRoot(Divide(x - 1, x + 1)))));
}
long double Asinh(long double x, const EngineSettings&) {
    return AreaHyperbolicSine(x);
}
long double Log(long double x, const EngineSettings&) {
    return Log10(x);
}
long double NaturalLog(long double x, const EngineSettings&) {
    return Ln(x);
}
long double Sqrt(long double x, const EngineSettings&) {
    return SquareRoot(x);
}

}  // namespace function_values

// The argument must already be reduced to a single number, written with the decimal separator of
// these same settings.
long double ApplyFunction(std::string_view argument, const Function& function,
                          const EngineSettings& settings) {
    return function.value(ParseNumber(argument, settings.decimalSeparator), settings);
}

}  // namespace numora
