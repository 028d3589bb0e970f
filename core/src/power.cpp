#include "core/power.h"

#include <cmath>
#include <cstdint>

namespace core {
namespace {

constexpr Extended kCountMax = 2147483647.0L;

// The x87 instructions give the two elementary steps of a real exponent in
// extended precision: y * log2(x) with a single rounding, and 2^f - 1 for
// 0 <= f < 1. Their last bit may differ between processors.
Extended ScaledLog2(Extended y, Extended x) {
    Extended result;
    __asm__("fyl2x" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

Extended Exp2Minus1(Extended f) {
    Extended result;
    __asm__("f2xm1" : "=t"(result) : "0"(f));
    return result;
}

// g * 2^k for 1 <= g <= 2, rounded once; k may lie far outside the exponent
// range, where the result is already beyond it or below the smallest subnormal.
Extended Scale(Extended g, Extended k) {
    constexpr Extended kSaturated = 32768;
    k = std::fmax(-kSaturated, std::fmin(k, kSaturated));
    Extended result;
    __asm__("fscale" : "=t"(result) : "0"(g), "u"(k));
    if (std::isinf(result)) throw EOverflow();
    return result;
}

constexpr Extended kLn2 = 0xb.17217f7d1cf79acp-4L;    // ln 2, nearest extended
constexpr Extended kLog2E = 0xb.8aa3b295c17f0bcp-3L;  // log2(e), nearest extended

// base^exponent for base > 0 and a non-integral (or huge) exponent.
Extended RealPower(Extended base, Extended exponent) {
    const Extended lnBase = ScaledLog2(kLn2, base);
    const Extended p = Mul(exponent, lnBase);
    const Extended t = Mul(p, kLog2E);
    const Extended k = std::floor(t);
    const Extended f = t - k;  // exact: 0 <= f < 1
    const Extended g = Exp2Minus1(f) + 1;
    return Scale(g, k);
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
    if (std::fabs(exponent) <= kCountMax && exponent - std::trunc(exponent) == 0)
        return IntPower(base, static_cast<Count>(exponent));
    if (base > 0) return RealPower(base, exponent);
    InvalidArgument();
}

}  // namespace core
