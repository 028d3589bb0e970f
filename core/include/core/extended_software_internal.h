#pragma once
// The software extended type's operations on the fields of canonical values.
// Each unpacks, hands its special cases (NaN, infinity, and for some zero) to
// extended_software_specials.h, computes an exact wider result (a significand
// with round and sticky bits below it) and passes it to the one round-and-pack
// routine, which alone decides rounding, overflow and subnormal results.
//
// Include core/extended_software.h; this header is its internal part.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

#include "core/extended_bits.h"
#include "core/extended_software_specials.h"

namespace core::software::internal {

__extension__ typedef unsigned __int128 U128;

// std::bit_cast, which the C++ library of some wasm toolchains lacks.
template <class To, class From>
constexpr To BitCast(const From& from) {
    return __builtin_bit_cast(To, from);
}

constexpr int CountLeadingZeros(U128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// The ordering of canonical magnitudes is that of exponent field, then significand.
constexpr U128 Magnitude(const ExtendedFields& v) { return (static_cast<U128>(v.biasedExponent) << 64) | v.significand; }

// A finite non-zero value as significand * 2^(exponent - 63) with the
// significand's top bit set (a subnormal's shifted up).
struct Normalised {
    int exponent;
    std::uint64_t significand;
};

constexpr Normalised Normalise(const ExtendedFields& v) {
    if (v.biasedExponent != 0) return {v.biasedExponent - kBias, v.significand};
    const int zeros = std::countl_zero(v.significand);
    return {1 - kBias - zeros, v.significand << zeros};
}

// sign * m * 2^(exponent - 127) (m != 0), rounded once to nearest with ties to
// even: beyond the largest finite value an infinity, in the subnormal range a
// subnormal or zero. The low bits of m act as round and sticky bits.
constexpr ExtendedFields RoundPack(bool negative, int exponent, U128 m) {
    const int zeros = CountLeadingZeros(m);
    m <<= zeros;
    int biased = exponent - zeros + kBias;
    if (biased >= kMaxExponent) return Infinity(negative);
    if (biased <= 0) {
        // Subnormal: the integer bit moves below its place; what falls off sticks.
        const int shift = 1 - biased;
        m = shift >= 128 ? U128{1} : (m >> shift) | U128{(m << (128 - shift)) != 0};
        biased = 0;
    }
    auto significand = static_cast<std::uint64_t>(m >> 64);
    const auto rest = static_cast<std::uint64_t>(m);
    if (rest > kIntegerBit || (rest == kIntegerBit && (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of the top: the next binade
            significand = kIntegerBit;
            if (++biased >= kMaxExponent) return Infinity(negative);
        } else if (biased == 0 && significand == kIntegerBit) {
            biased = 1;  // the largest subnormal rounded up to the smallest normal value
        }
    }
    return {negative, static_cast<std::uint16_t>(biased), significand};
}

constexpr ExtendedFields Negated(ExtendedFields v) {
    v.negative = !v.negative;
    return v;
}

// a + b, or a - b.
constexpr ExtendedFields Sum(ExtendedFields a, ExtendedFields b, bool subtract) {
    if (!IsFiniteValue(a) || !IsFiniteValue(b)) {
        if (IsNanValue(a) || IsNanValue(b)) return PropagatedNan(a, b);
        return SumOfSpecials(a, subtract ? Negated(b) : b);
    }
    b.negative = b.negative != subtract;
    if (IsZero(b)) return IsZero(a) ? Zero(a.negative && b.negative) : a;
    if (IsZero(a)) return b;
    if (Magnitude(a) < Magnitude(b)) {
        const ExtendedFields larger = b;
        b = a;
        a = larger;
    }
    const Normalised x = Normalise(a);
    const Normalised y = Normalise(b);
    const int distance = x.exponent - y.exponent;
    // One spare bit on top for the carry, 63 below for rounding; the bits
    // shifted off the smaller operand stick to its lowest bit.
    const U128 big = static_cast<U128>(x.significand) << 63;
    U128 small = static_cast<U128>(y.significand) << 63;
    if (distance >= 127) {
        small = 1;
    } else if (distance > 0) {
        small = (small >> distance) | U128{(small << (128 - distance)) != 0};
    }
    if (a.negative == b.negative) return RoundPack(a.negative, x.exponent + 1, big + small);
    if (big == small) return Zero(false);  // exact cancellation: +0
    return RoundPack(a.negative, x.exponent + 1, big - small);
}

constexpr ExtendedFields Product(const ExtendedFields& a, const ExtendedFields& b) {
    const bool negative = a.negative != b.negative;
    if (!IsFiniteValue(a) || !IsFiniteValue(b)) {
        if (IsNanValue(a) || IsNanValue(b)) return PropagatedNan(a, b);
        return ProductOfSpecials(a, b);
    }
    if (IsZero(a) || IsZero(b)) return Zero(negative);
    const Normalised x = Normalise(a);
    const Normalised y = Normalise(b);
    // The whole 128-bit product, rounded once.
    return RoundPack(negative, x.exponent + y.exponent + 1, static_cast<U128>(x.significand) * y.significand);
}

constexpr ExtendedFields Quotient(const ExtendedFields& a, const ExtendedFields& b) {
    const bool negative = a.negative != b.negative;
    if (!IsFiniteValue(a) || !IsFiniteValue(b) || IsZero(b)) {
        if (IsNanValue(a) || IsNanValue(b)) return PropagatedNan(a, b);
        return QuotientOfSpecials(a, b);
    }
    if (IsZero(a)) return Zero(negative);
    const Normalised x = Normalise(a);
    const Normalised y = Normalise(b);
    // One 128-by-64 division gives a quotient of exactly 64 bits; the remainder
    // tells where the rest lies: nothing, below a half, a half, above a half.
    const int shift = x.significand >= y.significand ? 63 : 64;
    const U128 numerator = static_cast<U128>(x.significand) << shift;
    const auto quotient = static_cast<std::uint64_t>(numerator / y.significand);
    const std::uint64_t remainder = static_cast<std::uint64_t>(numerator) - quotient * y.significand;
    const std::uint64_t divisor = y.significand;
    const std::uint64_t rest = remainder == 0                      ? 0
                               : remainder < divisor - remainder  ? 1
                               : remainder == divisor - remainder ? kIntegerBit
                                                                  : kIntegerBit + 1;
    return RoundPack(negative, x.exponent - y.exponent + 63 - shift, (static_cast<U128>(quotient) << 64) | rest);
}

// -0 == +0; a NaN is unordered.
constexpr std::partial_ordering Compare(const ExtendedFields& a, const ExtendedFields& b) {
    if (IsNanValue(a) || IsNanValue(b)) return std::partial_ordering::unordered;
    if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
    if (a.negative != b.negative) return a.negative ? std::partial_ordering::less : std::partial_ordering::greater;
    const auto ordering = Magnitude(a) <=> Magnitude(b);
    return a.negative ? 0 <=> ordering : ordering;
}

// Integers and doubles are widened exactly.
template <std::integral Integer>
constexpr ExtendedFields OfInteger(Integer value) {
    const bool negative = value < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (negative) magnitude = 0 - magnitude;
    if (magnitude == 0) return Zero(false);
    const int zeros = std::countl_zero(magnitude);
    return {negative, static_cast<std::uint16_t>(kBias + 63 - zeros), magnitude << zeros};
}

constexpr ExtendedFields OfDouble(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) return OfDoubleSpecial(negative, fraction);
    if (field != 0) return {negative, static_cast<std::uint16_t>(field - 1023 + kBias), kIntegerBit | (fraction << 11)};
    if (fraction == 0) return Zero(negative);
    const int zeros = std::countl_zero(fraction);
    return {negative, static_cast<std::uint16_t>((63 - zeros) - 1074 + kBias), fraction << zeros};
}

// Rounded to the nearest double, ties to even, from the fields: once, also for
// subnormal doubles; a magnitude of 2^1024 - 2^970 or more gives infinity.
constexpr std::uint64_t DoubleBits(const ExtendedFields& v) {
    const std::uint64_t sign = v.negative ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7FF} << 52;
    if (IsNanValue(v)) return DoubleBitsOfNan(v);
    if (IsInfinity(v)) return sign | kDoubleInfinity;
    if (IsZero(v)) return sign;
    const Normalised n = Normalise(v);
    const int biased = n.exponent + 1023;  // the double's exponent field
    if (biased >= 0x7FF) return sign | kDoubleInfinity;
    // 53 bits for a normal double, fewer for a subnormal one.
    const int shift = biased >= 1 ? 11 : 12 - biased;
    if (shift > 64) return sign;
    const std::uint64_t kept = shift == 64 ? 0 : n.significand >> shift;
    const std::uint64_t rest = shift == 64 ? n.significand : n.significand << (64 - shift);
    const bool up = rest > kIntegerBit || (rest == kIntegerBit && (kept & 1) != 0);
    // The integer bit of a normal double lands in the exponent field and a
    // carry out of the significand moves on into it, up to infinity.
    const std::uint64_t exponentField = biased >= 1 ? static_cast<std::uint64_t>(biased - 1) << 52 : 0;
    return sign | (exponentField + kept + (up ? 1 : 0));
}

// Toward zero, to a whole number; a zero keeps the sign.
constexpr ExtendedFields Truncated(const ExtendedFields& v) {
    if (IsNanValue(v)) return PropagatedNan(v);
    if (!IsFiniteValue(v) || IsZero(v)) return v;
    const int exponent = v.biasedExponent - kBias;
    if (exponent >= 63) return v;
    if (exponent < 0) return Zero(v.negative);
    return {v.negative, v.biasedExponent, v.significand & (~std::uint64_t{0} << (63 - exponent))};
}

constexpr ExtendedFields Floored(const ExtendedFields& v) {
    const ExtendedFields whole = Truncated(v);
    if (!v.negative || !IsFiniteValue(v) || whole == v) return whole;
    return Sum(whole, One(true), false);
}

// The whole part, toward zero; beyond the 64-bit range the integer indefinite.
constexpr std::int64_t TruncatedToInt64(const ExtendedFields& v) {
    const int exponent = v.biasedExponent - kBias;
    if (IsZero(v) || exponent < 0) return 0;
    if (exponent > 62) return kIntegerIndefinite;  // also -2^63 itself
    const std::uint64_t magnitude = v.significand >> (63 - exponent);
    return static_cast<std::int64_t>(v.negative ? 0 - magnitude : magnitude);
}

// g * 2^k, rounded once.
constexpr ExtendedFields Scaled(const ExtendedFields& g, int k) {
    if (IsNanValue(g)) return PropagatedNan(g);
    if (!IsFiniteValue(g) || IsZero(g)) return g;
    const Normalised n = Normalise(g);
    return RoundPack(g.negative, n.exponent + k, static_cast<U128>(n.significand) << 64);
}

}  // namespace core::software::internal
