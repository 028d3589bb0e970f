#pragma once

#include <array>
#include <cstdint>

namespace core {

// An extended value as stored in memory: significand in bytes 0-7, then the
// sign and exponent, all little-endian.
using ExtendedBits = std::array<std::uint8_t, 10>;

}  // namespace core
