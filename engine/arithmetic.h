// Extended-precision arithmetic that raises the engine's errors: division by zero, invalid
// operation and overflow are found by explicit checks; a result too small for the range becomes
// zero (or a denormal value) silently. Operands are finite.
#pragma once

#include <cstdint>

namespace numora {

long double Add(long double a, long double b);
long double Multiply(long double a, long double b);
long double Divide(long double dividend, long double divisor);

// x^y: 1 for y = 0; a whole y up to 2147483647 in magnitude by repeated squaring (the reciprocal
// for a negative y); any other y as e^(y × ln x), which needs x ≥ 0.
long double Power(long double x, long double y);

// 1 × 2 × ... × |n|, 1 for n = 0; from 1755 on the product overflows.
long double Factorial(int64_t n);

long double Exp(long double x);
long double Ln(long double x);
long double Log10(long double x);
long double SquareRoot(long double x);

}  // namespace numora
