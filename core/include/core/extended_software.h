#pragma once
// The 80-bit extended format in software, for processors without an x87 unit:
// 1 sign bit, a 15-bit exponent with bias 16383, a 64-bit significand with an
// explicit integer bit; subnormals down to 2^-16445 and signed zeros. Every
// operation rounds its exact result once, to nearest with ties to even, and
// gives +-infinity where the rounded magnitude exceeds the largest finite
// value, as the x87 unit does with its exceptions masked; NaN and infinity
// follow that unit's rules too (core/extended_software_specials.h).
//
// Include core/extended.h, which chooses between this type and the hardware;
// only the comparisons of the two use both side by side. What this header
// offers is what the hardware type offers; the helpers behind it live in
// core::software::internal.

#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "core/extended_bits.h"
#include "core/extended_software_internal.h"

namespace core::software {

namespace internal {
struct Access;
}

class Extended {
public:
    // Value-initialised: +0.
    constexpr Extended() = default;

    // Integers and doubles are widened exactly.
    template <std::integral Integer>
    constexpr Extended(Integer value) : fields_(internal::OfInteger(value)) {}  // NOLINT: implicit, as for the built-in type
    constexpr Extended(double value) : fields_(internal::OfDouble(value)) {}  // NOLINT: implicit, as for the built-in type

    // Where `long double` has another format its values are not ours: no
    // silent conversion, through double or otherwise.
    Extended(long double) = delete;

    constexpr Extended operator-() const { return Extended(internal::Negated(fields_)); }
    constexpr Extended operator+() const { return *this; }

    friend constexpr Extended operator+(Extended a, Extended b) { return Extended(internal::Sum(a.fields_, b.fields_, false)); }
    friend constexpr Extended operator-(Extended a, Extended b) { return Extended(internal::Sum(a.fields_, b.fields_, true)); }
    friend constexpr Extended operator*(Extended a, Extended b) { return Extended(internal::Product(a.fields_, b.fields_)); }
    friend constexpr Extended operator/(Extended a, Extended b) { return Extended(internal::Quotient(a.fields_, b.fields_)); }

    constexpr Extended& operator+=(Extended b) { return *this = *this + b; }
    constexpr Extended& operator-=(Extended b) { return *this = *this - b; }
    constexpr Extended& operator*=(Extended b) { return *this = *this * b; }
    constexpr Extended& operator/=(Extended b) { return *this = *this / b; }

    // -0 == +0; NaN is unordered.
    friend constexpr bool operator==(Extended a, Extended b) { return internal::Compare(a.fields_, b.fields_) == 0; }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
        return internal::Compare(a.fields_, b.fields_);
    }

private:
    friend struct internal::Access;
    constexpr explicit Extended(const ExtendedFields& fields) : fields_(fields) {}

    ExtendedFields fields_{};  // canonical, or the refused value (core/extended_software_specials.h)
};

static_assert(std::is_trivially_copyable_v<Extended>);

namespace internal {

// The fields of a value and the value of canonical fields, for the functions
// below and the elementary steps.
struct Access {
    static constexpr const ExtendedFields& Fields(const Extended& v) { return v.fields_; }
    static constexpr Extended Make(const ExtendedFields& fields) { return Extended(fields); }
};

}  // namespace internal

// Classification, magnitude and sign.
constexpr bool IsInf(Extended v) { return internal::IsInfinity(internal::Access::Fields(v)); }
constexpr bool IsNan(Extended v) { return internal::IsNanValue(internal::Access::Fields(v)); }
constexpr bool IsFinite(Extended v) { return internal::IsFiniteValue(internal::Access::Fields(v)); }
constexpr bool SignBit(Extended v) { return internal::Access::Fields(v).negative; }
constexpr Extended Abs(Extended v) {
    ExtendedFields fields = internal::Access::Fields(v);
    fields.negative = false;
    return internal::Access::Make(fields);
}

// Toward zero, to a whole number, over the whole range; a zero keeps the sign.
constexpr Extended Trunc(Extended v) { return internal::Access::Make(internal::Truncated(internal::Access::Fields(v))); }
constexpr Extended Floor(Extended v) { return internal::Access::Make(internal::Floored(internal::Access::Fields(v))); }

// The whole part, toward zero, of a value below 2^63 in magnitude; for any
// other value, a NaN included, -2^63 as the x87 unit gives it.
constexpr std::int64_t TruncToInt64(Extended v) { return internal::TruncatedToInt64(internal::Access::Fields(v)); }

// Rounded to the nearest double, ties to even; beyond the range, infinity.
constexpr double ToDouble(Extended v) { return internal::BitCast<double>(internal::DoubleBits(internal::Access::Fields(v))); }

// A whole value within the 32-bit range.
constexpr std::int32_t ToCount(Extended v) { return static_cast<std::int32_t>(TruncToInt64(v)); }

// g * 2^k, rounded once: beyond the range +-infinity, in the subnormal range
// rounded to a subnormal value, below it zero.
constexpr Extended Scale(Extended g, int k) { return internal::Access::Make(internal::Scaled(internal::Access::Fields(g), k)); }

// y * log2(x) for x > 0, rounded once; within the last bit of the true value.
Extended ScaledLog2(Extended y, Extended x);
// 2^f - 1 for 0 <= f < 1, within the last bit of the true value.
Extended Exp2Minus1(Extended f);

// The 10 bytes read as the x87 unit reads them as an operand (see
// core/extended_software_specials.h for the encodings it refuses).
constexpr Extended FromBits(const ExtendedBits& bits) { return internal::Access::Make(internal::Canonical(Unpack(bits))); }
constexpr ExtendedBits ToBits(Extended v) { return Pack(internal::Access::Fields(v)); }

constexpr Extended ExtendedFromFields(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
    return FromBits(Pack({negative, biasedExponent, significand}));
}

// The arithmetic rules, put in force once at start-up: nothing to set up, the
// type itself keeps them.
inline void ApplyArithmeticRules() {}

}  // namespace core::software
