#pragma once
// The 80-bit extended format's layout, the one place that knows it: a sign
// bit, a 15-bit exponent field biased by 16383 and a 64-bit significand whose
// top bit is the integer bit (explicit, unlike a double's). In memory the
// value takes 10 bytes, little-endian: the significand in bytes 0-7, then the
// exponent field in bits 0-14 and the sign in bit 15 of bytes 8-9.
//
// The encodings, by exponent field and integer bit:
//   0, clear            zero, or a subnormal: significand * 2^(1 - 16383 - 63)
//   1 to 0x7FFE, set    a normal value: significand * 2^(exponent - 16383 - 63)
//   0x7FFF, set         an infinity (the rest zero) or a NaN, quiet when bit 62 is set
// and those the x87 unit never produces: a pseudo-denormal (0, set), which it
// reads as the value of exponent 1; an unnormal (1 to 0x7FFE, clear), a
// pseudo-infinity or a pseudo-NaN (0x7FFF, clear), which it refuses as
// operands of any arithmetic.

#include <array>
#include <cstdint>

namespace core {

// An extended value as stored in memory.
using ExtendedBits = std::array<std::uint8_t, 10>;

namespace extended_layout {

inline constexpr int kBias = 16383;
// The exponent field of infinities and NaNs.
inline constexpr std::uint16_t kMaxExponent = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// Set in a quiet NaN, clear in a signalling one.
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The exponent of a significand's lowest bit is that of its integer bit less this.
inline constexpr int kFractionBits = 63;

}  // namespace extended_layout

// The three fields of an extended value.
struct ExtendedFields {
    bool negative = false;
    std::uint16_t biasedExponent = 0;  // 0 to kMaxExponent
    std::uint64_t significand = 0;

    friend constexpr bool operator==(const ExtendedFields&, const ExtendedFields&) = default;
};

constexpr ExtendedBits Pack(const ExtendedFields& fields) {
    ExtendedBits bits{};
    for (std::size_t i = 0; i < 8; ++i) bits[i] = static_cast<std::uint8_t>(fields.significand >> (8 * i));
    const unsigned signAndExponent = (fields.negative ? 0x8000u : 0u) | (fields.biasedExponent & extended_layout::kMaxExponent);
    bits[8] = static_cast<std::uint8_t>(signAndExponent);
    bits[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
    return bits;
}

constexpr ExtendedFields Unpack(const ExtendedBits& bits) {
    ExtendedFields fields;
    for (std::size_t i = 8; i-- > 0;) fields.significand = (fields.significand << 8) | bits[i];
    const unsigned signAndExponent = bits[8] | (static_cast<unsigned>(bits[9]) << 8);
    fields.negative = (signAndExponent & 0x8000u) != 0;
    fields.biasedExponent = static_cast<std::uint16_t>(signAndExponent & extended_layout::kMaxExponent);
    return fields;
}

// Whether the x87 unit produces this encoding: the integer bit set exactly
// where the exponent field is not zero.
constexpr bool IsCanonical(const ExtendedFields& fields) {
    return ((fields.significand & extended_layout::kIntegerBit) != 0) == (fields.biasedExponent != 0);
}

// For a finite value, the power of two of the significand's lowest bit: the
// value is significand * 2^UnitExponent (subnormals and pseudo-denormals at
// the exponent of the field 1).
constexpr int UnitExponent(const ExtendedFields& fields) {
    return (fields.biasedExponent == 0 ? 1 : fields.biasedExponent) - extended_layout::kBias -
           extended_layout::kFractionBits;
}

// The place of a canonical value on the ordered line of values, infinities
// included: neighbours differ by one, +0 and -0 are both 0.
__extension__ typedef __int128 ExtendedPlace;
constexpr ExtendedPlace PlaceOnLine(const ExtendedFields& fields) {
    const ExtendedPlace magnitude = (static_cast<ExtendedPlace>(fields.biasedExponent) << extended_layout::kFractionBits) +
                                    (fields.significand & ~extended_layout::kIntegerBit);
    return fields.negative ? -magnitude : magnitude;
}

}  // namespace core
