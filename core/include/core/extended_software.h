#pragma once
// The 80-bit extended format in software, for processors without an x87 unit:
// 1 sign bit, a 15-bit exponent with bias 16383, a 64-bit significand with an
// explicit integer bit; subnormals down to 2^-16445 and signed zeros. Every
// operation rounds its exact result once, to nearest with ties to even, and
// gives +-infinity where the rounded magnitude exceeds the largest finite
// value, as the x87 unit does with its exceptions masked.
//
// Include core/extended.h, which chooses between this type and the hardware;
// only the differential fuzzer uses both side by side.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "core/extended_bits.h"

namespace core::software {

namespace extended_detail {

__extension__ typedef unsigned __int128 U128;

inline constexpr int kBias = 16383;
inline constexpr std::uint16_t kExponentMask = 0x7FFF;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// std::bit_cast, which the C++ library of some wasm toolchains lacks.
template <class To, class From>
constexpr To BitCast(const From& from) {
    return __builtin_bit_cast(To, from);
}

constexpr int CountLeadingZeros(U128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

}  // namespace extended_detail

class Extended {
public:
    // Value-initialised: +0.
    constexpr Extended() = default;

    // Integers and doubles are widened exactly.
    template <std::integral Integer>
    constexpr Extended(Integer value) {  // NOLINT: implicit, as for the built-in type
        const bool negative = value < 0;
        std::uint64_t magnitude = static_cast<std::uint64_t>(value);
        if (negative) magnitude = 0 - magnitude;
        if (magnitude == 0) return;
        const int zeros = std::countl_zero(magnitude);
        significand_ = magnitude << zeros;
        signExponent_ = Field(negative, extended_detail::kBias + 63 - zeros);
    }

    constexpr Extended(double value) {  // NOLINT: implicit, as for the built-in type
        const auto bits = extended_detail::BitCast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int field = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (field == 0x7FF) {  // infinity, or NaN with its payload
            significand_ = extended_detail::kIntegerBit | (fraction << 11);
            signExponent_ = Field(negative, extended_detail::kExponentMask);
        } else if (field == 0) {
            signExponent_ = Field(negative, 0);
            if (fraction == 0) return;
            const int zeros = std::countl_zero(fraction);
            significand_ = fraction << zeros;
            signExponent_ = Field(negative, (63 - zeros) - 1074 + extended_detail::kBias);
        } else {
            significand_ = (extended_detail::kIntegerBit | (fraction << 11));
            signExponent_ = Field(negative, field - 1023 + extended_detail::kBias);
        }
    }

    // Where `long double` has another format its values are not ours: no
    // silent conversion, through double or otherwise.
    Extended(long double) = delete;

    // The value with these fields, as the 80-bit format holds them.
    static constexpr Extended FromFields(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
        Extended v;
        v.significand_ = significand;
        v.signExponent_ = Field(negative, biasedExponent);
        return v;
    }

    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr std::uint16_t BiasedExponent() const { return signExponent_ & extended_detail::kExponentMask; }
    constexpr bool Negative() const { return (signExponent_ & extended_detail::kSignBit) != 0; }
    constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    constexpr bool IsFinite() const { return BiasedExponent() != extended_detail::kExponentMask; }
    constexpr bool IsNan() const { return !IsFinite() && (significand_ << 1) != 0; }

    constexpr Extended operator-() const { return FromFields(!Negative(), BiasedExponent(), significand_); }
    constexpr Extended operator+() const { return *this; }

    friend constexpr Extended operator+(Extended a, Extended b) { return Add(a, b, b.Negative()); }
    friend constexpr Extended operator-(Extended a, Extended b) { return Add(a, b, !b.Negative()); }
    friend constexpr Extended operator*(Extended a, Extended b);
    friend constexpr Extended operator/(Extended a, Extended b);

    constexpr Extended& operator+=(Extended b) { return *this = *this + b; }
    constexpr Extended& operator-=(Extended b) { return *this = *this - b; }
    constexpr Extended& operator*=(Extended b) { return *this = *this * b; }
    constexpr Extended& operator/=(Extended b) { return *this = *this / b; }

    // -0 == +0; NaN is unordered.
    friend constexpr bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
        if (a.IsNan() || b.IsNan()) return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
        if (a.Negative() != b.Negative()) return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
        const auto ordering = a.Magnitude() <=> b.Magnitude();
        return a.Negative() ? 0 <=> ordering : ordering;
    }

    // The result of rounding sign * m * 2^(exponent - 127) (m != 0) once to
    // this format: the low bits of m act as round and sticky bits.
    static constexpr Extended Round(bool negative, int exponent, extended_detail::U128 m);

    // A NaN: the x87's default ("indefinite") one.
    static constexpr Extended Indefinite() { return FromFields(true, extended_detail::kExponentMask, 0xC000000000000000u); }
    static constexpr Extended Infinity(bool negative) {
        return FromFields(negative, extended_detail::kExponentMask, extended_detail::kIntegerBit);
    }

    // The exponent of the integer bit of a finite non-zero value once its
    // significand is normalised (a subnormal's shifted up); `significand` gets it.
    constexpr int Normalised(std::uint64_t& significand) const {
        if (BiasedExponent() != 0) {
            significand = significand_;
            return BiasedExponent() - extended_detail::kBias;
        }
        const int zeros = std::countl_zero(significand_);
        significand = significand_ << zeros;
        return 1 - extended_detail::kBias - zeros;
    }

private:
    static constexpr std::uint16_t Field(bool negative, int biasedExponent) {
        return static_cast<std::uint16_t>((negative ? extended_detail::kSignBit : 0) | biasedExponent);
    }
    // The ordering of magnitudes is that of exponent field, then significand.
    constexpr extended_detail::U128 Magnitude() const {
        return (static_cast<extended_detail::U128>(BiasedExponent()) << 64) | significand_;
    }
    static constexpr Extended Add(Extended a, Extended b, bool bNegative);
    static constexpr Extended Special(Extended a, Extended b, char operation);

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

constexpr Extended Extended::Round(bool negative, int exponent, extended_detail::U128 m) {
    using namespace extended_detail;
    const int zeros = CountLeadingZeros(m);
    m <<= zeros;
    int biased = exponent - zeros + kBias;
    if (biased >= kExponentMask) return Infinity(negative);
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
            if (++biased >= kExponentMask) return Infinity(negative);
        } else if (biased == 0 && significand == kIntegerBit) {
            biased = 1;  // the largest subnormal rounded up to the smallest normal value
        }
    }
    return FromFields(negative, static_cast<std::uint16_t>(biased), significand);
}

// Sums and differences of infinities, products and quotients with infinities
// or zeros in them, and NaN operands, with the x87's results.
constexpr Extended Extended::Special(Extended a, Extended b, char operation) {
    if (a.IsNan()) return a;
    if (b.IsNan()) return b;
    const bool sign = a.Negative() != b.Negative();
    switch (operation) {
        case '+':  // b carries its effective sign
            if (!a.IsFinite() && !b.IsFinite()) return a.Negative() == b.Negative() ? a : Indefinite();
            return a.IsFinite() ? b : a;
        case '*':
            if (a.IsZero() || b.IsZero()) return Indefinite();  // 0 * infinity
            return Infinity(sign);
        default:  // '/'
            if (!a.IsFinite()) return b.IsFinite() ? Infinity(sign) : Indefinite();
            if (!b.IsFinite()) return FromFields(sign, 0, 0);
            return a.IsZero() ? Indefinite() : Infinity(sign);  // by zero
    }
}

constexpr Extended Extended::Add(Extended a, Extended b, bool bNegative) {
    using namespace extended_detail;
    b = FromFields(bNegative, b.BiasedExponent(), b.significand_);
    if (!a.IsFinite() || !b.IsFinite()) return Special(a, b, '+');
    if (b.IsZero()) return a.IsZero() ? FromFields(a.Negative() && b.Negative(), 0, 0) : a;
    if (a.IsZero()) return b;
    if (a.Magnitude() < b.Magnitude()) {
        const Extended larger = b;
        b = a;
        a = larger;
    }
    std::uint64_t aSignificand = 0;
    std::uint64_t bSignificand = 0;
    const int exponent = a.Normalised(aSignificand);
    const int distance = exponent - b.Normalised(bSignificand);
    // One spare bit on top for the carry, 63 below for rounding; the bits
    // shifted off the smaller operand stick to its lowest bit.
    const U128 x = static_cast<U128>(aSignificand) << 63;
    U128 y = static_cast<U128>(bSignificand) << 63;
    if (distance >= 127) {
        y = 1;
    } else if (distance > 0) {
        y = (y >> distance) | U128{(y << (128 - distance)) != 0};
    }
    if (a.Negative() == b.Negative()) return Round(a.Negative(), exponent + 1, x + y);
    if (x == y) return Extended();  // exact cancellation: +0
    return Round(a.Negative(), exponent + 1, x - y);
}

constexpr Extended operator*(Extended a, Extended b) {
    using extended_detail::U128;
    const bool negative = a.Negative() != b.Negative();
    if (!a.IsFinite() || !b.IsFinite()) return Extended::Special(a, b, '*');
    if (a.IsZero() || b.IsZero()) return Extended::FromFields(negative, 0, 0);
    std::uint64_t aSignificand = 0;
    std::uint64_t bSignificand = 0;
    const int exponent = a.Normalised(aSignificand) + b.Normalised(bSignificand);
    // The whole 128-bit product, rounded once.
    return Extended::Round(negative, exponent + 1, static_cast<U128>(aSignificand) * bSignificand);
}

constexpr Extended operator/(Extended a, Extended b) {
    using extended_detail::U128;
    const bool negative = a.Negative() != b.Negative();
    if (!a.IsFinite() || !b.IsFinite() || b.IsZero()) return Extended::Special(a, b, '/');
    if (a.IsZero()) return Extended::FromFields(negative, 0, 0);
    std::uint64_t dividend = 0;
    std::uint64_t divisor = 0;
    const int exponent = a.Normalised(dividend) - b.Normalised(divisor);
    // One 128-by-64 division gives a quotient of exactly 64 bits; the remainder
    // tells where the rest lies: nothing, below a half, a half, above a half.
    const int shift = dividend >= divisor ? 63 : 64;
    const U128 numerator = static_cast<U128>(dividend) << shift;
    const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
    const std::uint64_t remainder = static_cast<std::uint64_t>(numerator) - quotient * divisor;
    const std::uint64_t rest = remainder == 0                   ? 0
                               : remainder < divisor - remainder ? 1
                               : remainder == divisor - remainder ? extended_detail::kIntegerBit
                                                                 : extended_detail::kIntegerBit + 1;
    return Extended::Round(negative, exponent + 63 - shift, (static_cast<U128>(quotient) << 64) | rest);
}

static_assert(std::is_trivially_copyable_v<Extended>);

// Classification, magnitude and sign.
constexpr bool IsInf(Extended v) { return !v.IsFinite() && !v.IsNan(); }
constexpr bool IsNan(Extended v) { return v.IsNan(); }
constexpr bool IsFinite(Extended v) { return v.IsFinite(); }
constexpr bool SignBit(Extended v) { return v.Negative(); }
constexpr Extended Abs(Extended v) { return Extended::FromFields(false, v.BiasedExponent(), v.Significand()); }

// Toward zero, to a whole number, over the whole range; a zero keeps the sign.
constexpr Extended Trunc(Extended v) {
    if (!v.IsFinite() || v.IsZero()) return v;
    const int exponent = v.BiasedExponent() - extended_detail::kBias;
    if (exponent >= 63) return v;
    if (exponent < 0) return Extended::FromFields(v.Negative(), 0, 0);
    const std::uint64_t whole = v.Significand() & (~std::uint64_t{0} << (63 - exponent));
    return Extended::FromFields(v.Negative(), v.BiasedExponent(), whole);
}

constexpr Extended Floor(Extended v) {
    const Extended whole = Trunc(v);
    return v.Negative() && whole != v ? whole - 1 : whole;
}

// The whole part, toward zero, of a value below 2^63 in magnitude; beyond,
// -2^63 as the x87 unit gives it.
constexpr std::int64_t TruncToInt64(Extended v) {
    const int exponent = v.BiasedExponent() - extended_detail::kBias;
    if (v.IsZero() || exponent < 0) return 0;
    if (exponent > 62) return static_cast<std::int64_t>(std::uint64_t{1} << 63);
    const std::uint64_t magnitude = v.Significand() >> (63 - exponent);
    return static_cast<std::int64_t>(v.Negative() ? 0 - magnitude : magnitude);
}

// Rounded to the nearest double, ties to even, from the fields: once, also for
// subnormal doubles; a magnitude of 2^1024 - 2^970 or more gives infinity.
constexpr double ToDouble(Extended v) {
    const std::uint64_t sign = v.Negative() ? std::uint64_t{1} << 63 : 0;
    if (!v.IsFinite()) {
        const std::uint64_t payload = v.IsNan() ? (v.Significand() >> 11) | (std::uint64_t{1} << 51) : 0;
        return extended_detail::BitCast<double>(sign | (std::uint64_t{0x7FF} << 52) | payload);
    }
    if (v.IsZero()) return extended_detail::BitCast<double>(sign);
    std::uint64_t significand = 0;
    const int biased = v.Normalised(significand) + 1023;  // the double's exponent field
    if (biased >= 0x7FF) return extended_detail::BitCast<double>(sign | (std::uint64_t{0x7FF} << 52));
    // 53 bits for a normal double, fewer for a subnormal one.
    const int shift = biased >= 1 ? 11 : 12 - biased;
    if (shift > 64) return extended_detail::BitCast<double>(sign);
    const std::uint64_t kept = shift == 64 ? 0 : significand >> shift;
    const std::uint64_t rest = shift == 64 ? significand : significand << (64 - shift);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    const bool up = rest > kHalf || (rest == kHalf && (kept & 1) != 0);
    // The integer bit of a normal double lands in the exponent field and a
    // carry out of the significand moves on into it, up to infinity.
    const std::uint64_t exponentField = biased >= 1 ? static_cast<std::uint64_t>(biased - 1) << 52 : 0;
    return extended_detail::BitCast<double>(sign | (exponentField + kept + (up ? 1 : 0)));
}

// A whole value within the 32-bit range.
constexpr std::int32_t ToCount(Extended v) { return static_cast<std::int32_t>(TruncToInt64(v)); }

// g * 2^k, rounded once: beyond the range +-infinity, in the subnormal range
// rounded to a subnormal value, below it zero.
constexpr Extended Scale(Extended g, int k) {
    if (!g.IsFinite() || g.IsZero()) return g;
    std::uint64_t significand = 0;
    const int exponent = g.Normalised(significand) + k;
    return Extended::Round(g.Negative(), exponent, static_cast<extended_detail::U128>(significand) << 64);
}

// y * log2(x) for x > 0, rounded once; within the last bit of the true value.
Extended ScaledLog2(Extended y, Extended x);
// 2^f - 1 for 0 <= f < 1, within the last bit of the true value.
Extended Exp2Minus1(Extended f);

constexpr Extended ExtendedFromFields(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
    return Extended::FromFields(negative, biasedExponent, significand);
}

constexpr ExtendedBits ToBits(Extended v) {
    ExtendedBits bits{};
    for (int i = 0; i < 8; ++i) bits[i] = static_cast<std::uint8_t>(v.Significand() >> (8 * i));
    const std::uint16_t signExponent =
        static_cast<std::uint16_t>((v.Negative() ? extended_detail::kSignBit : 0) | v.BiasedExponent());
    bits[8] = static_cast<std::uint8_t>(signExponent);
    bits[9] = static_cast<std::uint8_t>(signExponent >> 8);
    return bits;
}

constexpr Extended FromBits(const ExtendedBits& bits) {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) significand = (significand << 8) | bits[i];
    const auto signExponent = static_cast<std::uint16_t>(bits[8] | (bits[9] << 8));
    return Extended::FromFields((signExponent & extended_detail::kSignBit) != 0,
                                signExponent & extended_detail::kExponentMask, significand);
}

// The arithmetic rules, put in force once at start-up: nothing to set up, the
// type itself keeps them.
inline void ApplyArithmeticRules() {}

}  // namespace core::software
