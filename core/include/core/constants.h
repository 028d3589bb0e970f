#pragma once
// The core's extended constants as exact bit patterns (sign, biased exponent,
// significand), the same on every processor: a decimal literal of `long double`
// is not the extended value where that type has another format.

#include "core/extended.h"

namespace core {

// 0.81, nearest: interest is credited net of tax.
inline constexpr Extended kTaxFactor = ExtendedFromFields(false, 0x3FFE, 0xCF5C28F5C28F5C29);
// 0.1 and 0.5, nearest: the writer's leading-zero threshold and rounding half.
inline constexpr Extended kTenth = ExtendedFromFields(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD);
inline constexpr Extended kHalf = ExtendedFromFields(false, 0x3FFE, 0x8000000000000000);
// The writer's rounding nudges: nearest to 2.2204460493e-16 (double) and to
// 1.0842021725e-19 (extended).
inline constexpr Extended kDoubleNudge = ExtendedFromFields(false, 0x3FCB, 0x800000000C4D485B);
inline constexpr Extended kExtendedNudge = ExtendedFromFields(false, 0x3FC0, 0x800000000759A1CE);
// ln 2 and log2(e), nearest.
inline constexpr Extended kLn2 = ExtendedFromFields(false, 0x3FFE, 0xB17217F7D1CF79AC);
inline constexpr Extended kLog2E = ExtendedFromFields(false, 0x3FFF, 0xB8AA3B295C17F0BC);
// 2^63, from which every extended value is whole.
inline constexpr Extended kTwoToThe63 = ExtendedFromFields(false, 0x403E, 0x8000000000000000);
// 2^31 - 1, the largest Count.
inline constexpr Extended kCountMax = ExtendedFromFields(false, 0x401D, 0xFFFFFFFE00000000);
// 2^15: a power-of-two scale beyond it leaves the range whatever it scales.
inline constexpr Extended kScaleLimit = ExtendedFromFields(false, 0x400E, 0x8000000000000000);

}  // namespace core
