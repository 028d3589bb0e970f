#pragma once
// The 80-bit extended format on the x87 unit: `long double` itself, with the few
// x87 instructions the core needs. The rules the unit computes under (64-bit
// significand, round to nearest, exceptions masked) are put in force by
// ApplyArithmeticRules at start-up.
//
// Include core/extended.h, which chooses between this and the software type;
// only the differential fuzzer uses both side by side.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/extended_bits.h"

namespace core::hardware {

using Extended = long double;

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "long double must be the x87 80-bit extended format");

namespace extended_detail {

// 2^n, exact over the whole range, subnormals included.
constexpr long double PowerOfTwo(int n) {
    long double result = 1;
    long double factor = n < 0 ? 0.5L : 2.0L;
    for (unsigned e = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n); e != 0; e >>= 1) {
        if ((e & 1) != 0) result *= factor;
        if (e > 1) factor *= factor;
    }
    return result;
}

}  // namespace extended_detail

// Classification, magnitude and sign.
inline bool IsInf(Extended v) { return std::isinf(v); }
inline bool IsNan(Extended v) { return std::isnan(v); }
inline bool IsFinite(Extended v) { return std::isfinite(v); }
inline bool SignBit(Extended v) { return std::signbit(v); }
inline Extended Abs(Extended v) { return std::fabs(v); }

// Toward zero, to a whole number, over the whole range; a zero keeps the sign.
inline Extended Trunc(Extended v) { return std::trunc(v); }
inline Extended Floor(Extended v) { return std::floor(v); }

// The whole part, toward zero, of a value below 2^63 in magnitude. fisttp
// (SSE3) truncates whatever the rounding mode; std::trunc and a plain
// conversion switch the x87 rounding mode twice per call.
inline std::int64_t TruncToInt64(Extended v) {
    std::int64_t whole;
    __asm__("fisttpll %0" : "=m"(whole) : "t"(v) : "st");
    return whole;
}

// Rounded to the nearest double, ties to even; beyond the range, infinity.
inline double ToDouble(Extended v) { return static_cast<double>(v); }

// A whole value within the 32-bit range.
inline std::int32_t ToCount(Extended v) { return static_cast<std::int32_t>(v); }

// g * 2^k, rounded once (fscale): beyond the range +-infinity, in the
// subnormal range rounded to a subnormal value, below it zero.
inline Extended Scale(Extended g, int k) {
    const Extended factor = k;
    Extended result;
    __asm__("fscale" : "=t"(result) : "0"(g), "u"(factor));
    return result;
}

// y * log2(x) for x > 0 with a single rounding (fyl2x).
inline Extended ScaledLog2(Extended y, Extended x) {
    Extended result;
    __asm__("fyl2x" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

// 2^f - 1 for 0 <= f < 1 (f2xm1).
inline Extended Exp2Minus1(Extended f) {
    Extended result;
    __asm__("f2xm1" : "=t"(result) : "0"(f));
    return result;
}

constexpr Extended ExtendedFromFields(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
    if (biasedExponent == 0x7FFF) {
        const Extended infinity = __builtin_infl();
        return negative ? -infinity : infinity;
    }
    const int exponent = (biasedExponent == 0 ? 1 : biasedExponent) - 16383 - 63;
    const Extended magnitude = static_cast<Extended>(significand) * extended_detail::PowerOfTwo(exponent);
    return negative ? -magnitude : magnitude;
}

inline ExtendedBits ToBits(Extended v) {
    ExtendedBits bits;
    std::memcpy(bits.data(), &v, bits.size());
    return bits;
}

inline Extended FromBits(const ExtendedBits& bits) {
    Extended v = 0;
    std::memcpy(&v, bits.data(), bits.size());
    return v;
}

// The arithmetic rules, put in force once at start-up, before any computation:
// the x87 unit rounds every result to a 64-bit significand, to nearest, with
// every exception masked (the core detects its faults from the results); the
// SSE unit, which holds the doubles, rounds to nearest with exceptions masked
// and keeps gradual underflow.
void ApplyArithmeticRules();

}  // namespace core::hardware
