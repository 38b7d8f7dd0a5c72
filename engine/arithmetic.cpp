#include "engine/arithmetic.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "base/errors.h"

namespace numora {
namespace {

constexpr int kLargestFactorial = 1754;

// A result computed from finite operands: NaN means the operation had no defined result, an
// infinity that it left the range.
long double Checked(long double result) {
    if (std::isnan(result))
        throw InvalidOperationError();
    if (std::isinf(result))
        throw OverflowError();
    return result;
}

void RequireLogarithmDomain(long double x) {
    if (x == 0)
        throw DivisionByZeroError();
    if (x < 0)
        throw InvalidOperationError();
}

// Repeated squaring from the lowest bit up; the base is squared only while bits remain, so it never
// overflows where the result does not.
long double WholePower(long double x, uint32_t exponent) {
    long double result = 1;
    long double base = x;
    while (true) {
        if (exponent & 1)
            result = Multiply(result, base);
        exponent >>= 1;
        if (exponent == 0)
            return result;
        base = Multiply(base, base);
    }
}

}  // namespace

long double Add(long double a, long double b) {
    return Checked(a + b);
}

long double Multiply(long double a, long double b) {
    return Checked(a * b);
}

long double Divide(long double dividend, long double divisor) {
    if (divisor == 0) {
        if (dividend == 0)
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    return Checked(dividend / divisor);
}

long double Power(long double x, long double y) {
    constexpr long double kLargestWholeExponent = 2147483647;
    if (y == 0)
        return 1;
    if (y == std::trunc(y) && std::fabs(y) <= kLargestWholeExponent) {
        const long double magnitude = WholePower(x, static_cast<uint32_t>(std::fabs(y)));
        if (y > 0)
            return magnitude;
        // A power too small for the range has a reciprocal beyond it.
        if (magnitude == 0 && x != 0)
            throw OverflowError();
        return Divide(1, magnitude);
    }
    if (x == 0) {
        if (y < 0)
            throw DivisionByZeroError();
        return 0;
    }
    if (x < 0)
        throw InvalidOperationError();
    return Exp(y * std::log(x));
}

long double Factorial(int64_t n) {
    static const auto table = [] {
        std::array<long double, kLargestFactorial + 1> products{};
        products[0] = 1;
        for (size_t i = 1; i < products.size(); ++i)
            products[i] = products[i - 1] * static_cast<long double>(i);
        return products;
    }();
    const int64_t magnitude = n < 0 ? -n : n;
    if (magnitude > kLargestFactorial)
        throw OverflowError();
    return table[static_cast<size_t>(magnitude)];
}

long double Exp(long double x) {
    return Checked(std::exp(x));
}

long double Ln(long double x) {
    RequireLogarithmDomain(x);
    return std::log(x);
}

long double Log10(long double x) {
    RequireLogarithmDomain(x);
    return std::log10(x);
}

long double SquareRoot(long double x) {
    if (x < 0)
        throw InvalidOperationError();
    return std::sqrt(x);
}

}  // namespace numora
