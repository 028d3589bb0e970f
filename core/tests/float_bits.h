#pragma once
// Bit patterns of doubles and 80-bit extended values, written as lower-case hex
// with the sign bit first, for exact comparisons and readable failure messages.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/arithmetic.h"

namespace testing_support {

__extension__ typedef __int128 Int128;

inline std::string ExtendedHex(core::Extended v) {
    unsigned char bytes[sizeof(core::Extended)] = {};
    std::memcpy(bytes, &v, 10);
    std::string hex;
    char buf[3];
    for (int i = 9; i >= 0; --i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        hex += buf;
    }
    return hex;
}

inline core::Extended ExtendedFromHex(const std::string& hex) {
    unsigned char bytes[sizeof(core::Extended)] = {};
    for (int i = 0; i < 10; ++i)
        bytes[9 - i] = static_cast<unsigned char>(std::stoul(hex.substr(static_cast<std::size_t>(2 * i), 2), nullptr, 16));
    core::Extended v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

inline std::string DoubleHex(core::Number v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
    return buf;
}

inline core::Number DoubleFromHex(const std::string& hex) {
    return std::bit_cast<core::Number>(static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16)));
}

// "4000c000000000000000 (3)": the bits and the value, for failure messages.
inline std::string Describe(core::Extended v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " (%.21Lg)", v);
    return ExtendedHex(v) + buf;
}

// Position on the ordered line of extended values: neighbours differ by one.
inline Int128 UlpIndex(core::Extended v) {
    unsigned char bytes[sizeof(core::Extended)] = {};
    std::memcpy(bytes, &v, 10);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    const unsigned signExp = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
    const Int128 magnitude = (static_cast<Int128>(signExp & 0x7fff) << 63) + (significand & 0x7fffffffffffffffULL);
    return (signExp & 0x8000) ? -magnitude : magnitude;
}

}  // namespace testing_support
