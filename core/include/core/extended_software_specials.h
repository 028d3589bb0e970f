#pragma once
// Every choice the software extended type makes about NaN, infinity and the
// encodings the x87 unit refuses, in one block, each as that unit makes it
// with its exceptions masked:
// - An operation with one NaN operand returns that NaN, quietened (bit 62
//   set), with its sign and payload; the sign of a subtrahend is not flipped.
// - With two NaN operands it returns the one with the larger significand,
//   quietened; with equal significands the positive one.
// - An invalid operation (infinity - infinity, 0 * infinity, 0 / 0,
//   infinity / infinity, the logarithm of a negative value, ...) returns the
//   default NaN, "indefinite": negative, significand 0xC000000000000000.
// - A NaN becomes a double of the same sign with the top of its payload,
//   quietened; a double's NaN becomes the extended NaN with its payload,
//   quietened; a NaN, an infinity or a value beyond 2^63 becomes the integer
//   -2^63 ("integer indefinite").
// - Reading 10 bytes: an unnormal, a pseudo-infinity or a pseudo-NaN is an
//   operand no operation accepts: every operation, a comparison or conversion
//   too, gives the indefinite NaN (or is unordered, or gives the integer
//   indefinite) for it, before any NaN rule. The type reads all three as one
//   "refused" value, exponent field all ones and significand zero, which
//   classifies as a NaN. A pseudo-denormal is read as the normal value it
//   stands for. Every other value of the type is canonical; only negation,
//   magnitude and the 10 bytes written back differ from the unit's for such
//   input, as the unit keeps those encodings.
//
// Include core/extended_software.h; this header is its internal part.

#include <cstdint>
#include <optional>

#include "core/extended_bits.h"

namespace core::software::internal {

using extended_layout::kBias;
using extended_layout::kIntegerBit;
using extended_layout::kMaxExponent;
using extended_layout::kQuietBit;

constexpr bool IsZero(const ExtendedFields& v) { return v.biasedExponent == 0 && v.significand == 0; }
constexpr bool IsFiniteValue(const ExtendedFields& v) { return v.biasedExponent != kMaxExponent; }
constexpr bool IsInfinity(const ExtendedFields& v) { return v.biasedExponent == kMaxExponent && v.significand == kIntegerBit; }
// A NaN, or the refused value.
constexpr bool IsNanValue(const ExtendedFields& v) { return v.biasedExponent == kMaxExponent && v.significand != kIntegerBit; }
constexpr bool IsRefused(const ExtendedFields& v) {
    return v.biasedExponent == kMaxExponent && (v.significand & kIntegerBit) == 0;
}

constexpr ExtendedFields Zero(bool negative) { return {negative, 0, 0}; }
constexpr ExtendedFields Infinity(bool negative) { return {negative, kMaxExponent, kIntegerBit}; }
constexpr ExtendedFields Indefinite() { return {true, kMaxExponent, kIntegerBit | kQuietBit}; }
// +1 and -1.
constexpr ExtendedFields One(bool negative) { return {negative, static_cast<std::uint16_t>(kBias), kIntegerBit}; }

constexpr ExtendedFields Quietened(ExtendedFields nan) {
    nan.significand |= kQuietBit;
    return nan;
}

// The NaN an operation with the NaN (or refused) operand a returns.
constexpr ExtendedFields PropagatedNan(const ExtendedFields& a) { return IsRefused(a) ? Indefinite() : Quietened(a); }

// The NaN an operation with the operands a and b, one of them at least a NaN
// (or refused), returns.
constexpr ExtendedFields PropagatedNan(const ExtendedFields& a, const ExtendedFields& b) {
    if (IsRefused(a) || IsRefused(b)) return Indefinite();
    if (!IsNanValue(b)) return Quietened(a);
    if (!IsNanValue(a)) return Quietened(b);
    if (a.significand != b.significand) return Quietened(a.significand > b.significand ? a : b);
    return Quietened(a.negative ? b : a);
}

// An encoding as the type keeps it (see above).
constexpr ExtendedFields Canonical(ExtendedFields v) {
    if (IsCanonical(v)) return v;
    if (v.biasedExponent != 0) return {v.negative, kMaxExponent, 0};  // refused
    v.biasedExponent = 1;  // a pseudo-denormal: the same value
    return v;
}

// a + b (b's sign already the effective one, so a - b arrives as a + (-b)),
// where one operand is not finite.
constexpr ExtendedFields SumOfSpecials(const ExtendedFields& a, const ExtendedFields& b) {
    if (IsFiniteValue(b)) return a;
    if (IsFiniteValue(a)) return b;
    return a.negative == b.negative ? a : Indefinite();  // infinity - infinity is invalid
}

// a * b where one operand is an infinity and neither a NaN.
constexpr ExtendedFields ProductOfSpecials(const ExtendedFields& a, const ExtendedFields& b) {
    if (IsZero(a) || IsZero(b)) return Indefinite();
    return Infinity(a.negative != b.negative);
}

// a / b where one operand is an infinity or b is zero, and neither a NaN.
constexpr ExtendedFields QuotientOfSpecials(const ExtendedFields& a, const ExtendedFields& b) {
    const bool negative = a.negative != b.negative;
    if (!IsFiniteValue(a)) return IsFiniteValue(b) ? Infinity(negative) : Indefinite();
    if (!IsFiniteValue(b)) return Zero(negative);
    return IsZero(a) ? Indefinite() : Infinity(negative);  // 0 / 0, or division by zero
}

// The double of a NaN: its sign and the top 51 bits of its payload, quiet.
constexpr std::uint64_t DoubleBitsOfNan(ExtendedFields nan) {
    if (IsRefused(nan)) nan = Indefinite();
    constexpr std::uint64_t kDoubleExponent = std::uint64_t{0x7FF} << 52;
    constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
    return (nan.negative ? std::uint64_t{1} << 63 : 0) | kDoubleExponent | kDoubleQuietBit |
           ((nan.significand & ~kIntegerBit) >> 11);
}

// The extended value of a double's infinity (fraction zero) or NaN.
constexpr ExtendedFields OfDoubleSpecial(bool negative, std::uint64_t fraction) {
    const ExtendedFields v{negative, kMaxExponent, kIntegerBit | (fraction << 11)};
    return fraction == 0 ? v : Quietened(v);
}

// What a conversion to a 64-bit integer gives for a NaN, an infinity or a
// value beyond the range.
inline constexpr std::int64_t kIntegerIndefinite = INT64_MIN;

// y * log2(x) wherever an operand is a NaN, an infinity or a zero, x is
// negative or one, or the result is a zero; nothing where it is computed.
constexpr std::optional<ExtendedFields> ScaledLog2OfSpecials(const ExtendedFields& y, const ExtendedFields& x) {
    if (IsNanValue(y) || IsNanValue(x)) return PropagatedNan(y, x);
    if (x.negative && !IsZero(x)) return Indefinite();  // the logarithm of a negative value
    if (IsZero(x)) return IsZero(y) ? Indefinite() : Infinity(!y.negative);  // log2(0) = -infinity
    if (!IsFiniteValue(x)) return IsZero(y) ? Indefinite() : Infinity(y.negative);
    const bool one = x.biasedExponent == kBias && x.significand == kIntegerBit;
    const bool belowOne = x.biasedExponent < kBias;  // log2(x) < 0
    if (!IsFiniteValue(y)) return one ? Indefinite() : Infinity(y.negative != belowOne);
    if (one) return Zero(y.negative);  // log2(1) = +0
    if (IsZero(y)) return Zero(y.negative != belowOne);
    return std::nullopt;
}

// 2^f - 1 for a NaN, an infinity or a zero f; nothing for a finite non-zero f.
constexpr std::optional<ExtendedFields> Exp2Minus1OfSpecials(const ExtendedFields& f) {
    if (IsNanValue(f)) return PropagatedNan(f);
    if (IsInfinity(f)) return f.negative ? One(true) : f;  // 2^-infinity - 1 = -1
    if (IsZero(f)) return f;
    return std::nullopt;
}

}  // namespace core::software::internal
