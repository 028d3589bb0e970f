#pragma once
// Bit patterns of doubles and 80-bit extended values, written as lower-case hex
// with the sign bit first, for exact comparisons and readable failure messages.
// Expected extended values are written as such patterns (or built from exact
// integers and doubles): a decimal `long double` literal is the extended value
// only where that type is the 80-bit format.

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/arithmetic.h"

namespace testing_support {

inline std::string ExtendedHex(core::Extended v) {
    const core::ExtendedBits bits = core::ToBits(v);
    std::string hex;
    char buf[3];
    for (std::size_t i = bits.size(); i-- > 0;) {
        std::snprintf(buf, sizeof buf, "%02x", bits[i]);
        hex += buf;
    }
    return hex;
}

// The value of a pattern of 20 hex digits, sign and exponent first.
inline core::Extended ExtendedFromHex(const std::string& hex) {
    core::ExtendedBits bits{};
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[bits.size() - 1 - i] = static_cast<std::uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
    return core::FromBits(bits);
}

inline std::string DoubleHex(core::Number v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
    return buf;
}

inline core::Number DoubleFromHex(const std::string& hex) {
    return std::bit_cast<core::Number>(static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16)));
}

// "4000c000000000000000 (0xc000000000000000p-62)": the bits and the value, for failure messages.
inline std::string Describe(core::Extended v) { return ExtendedHex(v) + " (" + core::ToText(v) + ")"; }

// Position on the ordered line of extended values: neighbours differ by one.
inline core::ExtendedPlace UlpIndex(core::Extended v) { return core::PlaceOnLine(core::Unpack(core::ToBits(v))); }

// 2^n, for n from -16445 (the smallest subnormal) to 16383.
constexpr core::Extended PowerOfTwo(int n) {
    using core::extended_layout::kBias;
    using core::extended_layout::kIntegerBit;
    if (n < 1 - kBias) return core::ExtendedFromFields(false, 0, kIntegerBit >> (1 - kBias - n));
    return core::ExtendedFromFields(false, static_cast<std::uint16_t>(n + kBias), kIntegerBit);
}

// The extremes of the format.
inline constexpr core::Extended kLargestExtended = core::ExtendedFromFields(false, 0x7FFE, ~std::uint64_t{0});
inline constexpr core::Extended kSmallestNormalExtended = PowerOfTwo(-16382);
inline constexpr core::Extended kSmallestSubnormalExtended = PowerOfTwo(-16445);

// The host's `long double`, where it is the 80-bit format, for checks against
// the C library and the compiler's literals.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define SPORENIE_HOST_HAS_X87_LONG_DOUBLE 1
inline long double HostLongDouble(core::Extended v) {
    const core::ExtendedBits bits = core::ToBits(v);
    long double host = 0;
    std::memcpy(&host, bits.data(), bits.size());
    return host;
}
inline core::ExtendedBits HostBits(long double v) {
    core::ExtendedBits bits{};
    std::memcpy(bits.data(), &v, bits.size());
    return bits;
}
#else
#define SPORENIE_HOST_HAS_X87_LONG_DOUBLE 0
#endif

}  // namespace testing_support
