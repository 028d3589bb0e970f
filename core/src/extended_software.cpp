// The two elementary steps of Power for the software extended type, computed
// in a wider format (128-bit significand, each step truncated) and rounded to
// extended once at the end: the error before that rounding is near 2^-115 of
// the result, so the result is the correctly rounded one but where the true
// value lies that close to a tie.
#include <cmath>
#include <utility>

#include "core/extended_software.h"

namespace core::software {
namespace {

using internal::Access;
using internal::U128;

// +-m * 2^(e - 127), with the top bit of m set, or zero (m == 0).
struct Wide {
    U128 m = 0;
    int e = 0;
    bool negative = false;
};

Wide Normalise(bool negative, int e, U128 m) {
    if (m == 0) return {};
    const int zeros = internal::CountLeadingZeros(m);
    return {m << zeros, e - zeros, negative};
}

constexpr U128 Bits128(std::uint64_t high, std::uint64_t low) { return (static_cast<U128>(high) << 64) | low; }

const Wide kOne{Bits128(0x8000000000000000, 0), 0, false};
const Wide kLn2{Bits128(0xB17217F7D1CF79AB, 0xC9E3B39803F2F6AF), -1, false};
const Wide kLog2E{Bits128(0xB8AA3B295C17F0BB, 0xBE87FED0691D3E88), 0, false};

// A finite value, exactly.
Wide FromFields(const ExtendedFields& v) {
    if (internal::IsZero(v)) return {};
    const internal::Normalised n = internal::Normalise(v);
    return {static_cast<U128>(n.significand) << 64, n.exponent, v.negative};
}

Wide FromInteger(int n) {
    const bool negative = n < 0;
    const auto magnitude = static_cast<std::uint64_t>(negative ? -static_cast<std::int64_t>(n) : n);
    return Normalise(negative, 127, magnitude);
}

Extended Rounded(const Wide& w) { return w.m == 0 ? Extended() : Access::Make(internal::RoundPack(w.negative, w.e, w.m)); }

// The top 128 bits of the 256-bit product.
Wide Mul(const Wide& a, const Wide& b) {
    if (a.m == 0 || b.m == 0) return {};
    const U128 mask = ~std::uint64_t{0};
    const U128 ah = a.m >> 64, al = a.m & mask, bh = b.m >> 64, bl = b.m & mask;
    const U128 cross1 = ah * bl, cross2 = al * bh;
    const U128 middle = (cross1 & mask) + (cross2 & mask) + ((al * bl) >> 64);
    const U128 high = ah * bh + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
    return Normalise(a.negative != b.negative, a.e + b.e + 1, high);
}

Wide Add(Wide a, Wide b) {
    if (a.m == 0) return b;
    if (b.m == 0) return a;
    if (a.e < b.e || (a.e == b.e && a.m < b.m)) std::swap(a, b);
    const int distance = a.e - b.e;
    const U128 x = a.m >> 1;
    const U128 y = distance >= 127 ? 0 : (b.m >> 1) >> distance;
    return Normalise(a.negative, a.e + 1, a.negative == b.negative ? x + y : x - y);
}

Wide Negated(Wide a) {
    a.negative = !a.negative;
    return a;
}

Wide DividedBy(const Wide& a, std::uint64_t n) { return Normalise(a.negative, a.e, a.m / n); }

double ToDouble(const Wide& a) {
    const double top = static_cast<double>(static_cast<std::uint64_t>(a.m >> 64));
    return std::ldexp(a.negative ? -top : top, a.e - 63);
}

// 1 / d for d well inside the double range: a double's quotient refined by two
// Newton steps, r := r + r * (1 - d * r).
Wide Reciprocal(const Wide& d) {
    Wide r = FromFields(internal::OfDouble(1.0 / ToDouble(d)));
    for (int i = 0; i < 2; ++i) r = Add(r, Mul(r, Add(kOne, Negated(Mul(d, r)))));
    return r;
}

// log2(x) for a finite x > 0: the exponent plus log2(m), m in [sqrt(1/2), sqrt 2),
// with ln m = 2 atanh(z), z = (m - 1) / (m + 1), |z| < 0.172.
Wide Log2(const ExtendedFields& x) {
    const internal::Normalised n = internal::Normalise(x);  // x = significand * 2^(exponent - 63)
    const std::uint64_t significand = n.significand;
    int exponent = n.exponent;
    constexpr std::uint64_t kSqrt2 = 0xB504F333F9DE6484;  // sqrt 2 * 2^63, rounded down
    Wide mMinus1;
    Wide mPlus1;
    if (significand > kSqrt2) {  // m = significand * 2^-64, below 1
        ++exponent;
        const U128 two64 = static_cast<U128>(1) << 64;
        mMinus1 = Normalise(true, 63, two64 - significand);
        mPlus1 = Normalise(false, 63, two64 + significand);
    } else {  // m = significand * 2^-63
        const U128 one = static_cast<U128>(1) << 63;
        mMinus1 = Normalise(false, 64, significand - one);
        mPlus1 = Normalise(false, 64, significand + one);
    }
    Wide log2m;
    if (mMinus1.m != 0) {
        const Wide z = Mul(mMinus1, Reciprocal(mPlus1));
        const Wide z2 = Mul(z, z);
        // atanh(z) / z = sum of z^2k / (2k + 1); z^2 < 2^-5, so 27 terms pass 2^-130.
        constexpr int kTerms = 27;
        Wide sum = DividedBy(kOne, 2 * kTerms + 1);
        for (int k = kTerms - 1; k >= 0; --k) sum = Add(Mul(sum, z2), DividedBy(kOne, 2 * static_cast<std::uint64_t>(k) + 1));
        Wide lnM = Mul(z, sum);
        lnM.e += 1;
        log2m = Mul(lnM, kLog2E);
    }
    return Add(FromInteger(exponent), log2m);
}

}  // namespace

Extended ScaledLog2(Extended y, Extended x) {
    const ExtendedFields& yFields = Access::Fields(y);
    const ExtendedFields& xFields = Access::Fields(x);
    if (const auto special = internal::ScaledLog2OfSpecials(yFields, xFields)) return Access::Make(*special);
    return Rounded(Mul(FromFields(yFields), Log2(xFields)));
}

Extended Exp2Minus1(Extended f) {
    const ExtendedFields& fFields = Access::Fields(f);
    if (const auto special = internal::Exp2Minus1OfSpecials(fFields)) return Access::Make(*special);
    // 2^f - 1 = expm1(w), w = f ln 2, |w| < 0.7: w (1 + w/2 (1 + w/3 (1 + ...))),
    // 33 terms pass 2^-130.
    const Wide w = Mul(FromFields(fFields), kLn2);
    Wide t = kOne;
    for (std::uint64_t n = 33; n >= 2; --n) t = Add(kOne, DividedBy(Mul(t, w), n));
    return Rounded(Mul(w, t));
}

}  // namespace core::software
