#include "core/power.h"

#include <algorithm>
#include <cstdint>

#include "core/constants.h"

namespace core {
namespace {

// g * 2^k for 1 <= g <= 2, rounded once; k may lie far outside the exponent
// range, where the result is already beyond it or below the smallest subnormal.
Extended ScaledByPowerOfTwo(Extended g, Extended k) {
    const Extended clamped = std::clamp(k, -kScaleLimit, kScaleLimit);
    const Extended result = Scale(g, ToCount(clamped));
    if (IsInf(result)) throw EOverflow();
    return result;
}

// base^exponent for base > 0 and a non-integral (or huge) exponent.
Extended RealPower(Extended base, Extended exponent) {
    const Extended lnBase = ScaledLog2(kLn2, base);
    const Extended p = Mul(exponent, lnBase);
    const Extended t = Mul(p, kLog2E);
    const Extended k = Floor(t);
    const Extended f = t - k;  // exact: 0 <= f < 1
    const Extended g = Exp2Minus1(f) + 1;
    return ScaledByPowerOfTwo(g, k);
}

}  // namespace

void InvalidArgument() { throw EInvalidArgument(); }

Extended IntPower(Extended base, Count exponent) {
    if (base == 0 && exponent == 0) return 1;
    // Power never passes -2^31, so the magnitude is a Count; the unsigned form
    // keeps it defined for any caller.
    std::uint32_t e = exponent < 0 ? 0u - static_cast<std::uint32_t>(exponent) : static_cast<std::uint32_t>(exponent);
    Extended r = 1;
    Extended b = base;
    while (e > 0) {
        while (e % 2 == 0) {
            e /= 2;
            b = Mul(b, b);
        }
        e -= 1;
        r = Mul(b, r);
    }
    if (exponent < 0) r = Div(1, r);
    return r;
}

Extended Power(Extended base, Extended exponent) {
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    if (Abs(exponent) <= kCountMax && exponent - Trunc(exponent) == 0) return IntPower(base, ToCount(exponent));
    if (base > 0) return RealPower(base, exponent);
    InvalidArgument();
}

}  // namespace core
