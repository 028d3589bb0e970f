#pragma once
// The 80-bit extended format on the x87 unit: `long double` itself, with the few
// x87 instructions the core needs. The rules the unit computes under (64-bit
// significand, round to nearest, exceptions masked) are put in force by
// ApplyArithmeticRules at start-up.
//
// Include core/extended.h, which chooses between this and the software type;
// only the comparisons of the two use both side by side.

#include <cpuid.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "core/extended_bits.h"

namespace core::hardware {

using Extended = long double;

// The x87 unit's 80-bit format, stored in 16 bytes (the last 6 unused), as
// on x86-64; the arithmetic rules' set-up and the instructions below assume
// x86-64, where every processor has the x87 unit and SSE2.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "long double must be the x87 80-bit extended format");
static_assert(sizeof(long double) == 16, "long double must take 16 bytes, as on x86-64");
#if !defined(__x86_64__)
#error "the hardware extended type is for x86-64; elsewhere the core uses the software type"
#endif

namespace extended_detail {

// The bytes of a `long double` in memory.
struct Stored {
    ExtendedBits bits;
    std::uint8_t unused[sizeof(long double) - sizeof(ExtendedBits)];
};

}  // namespace extended_detail

// Classification, magnitude and sign.
inline bool IsInf(Extended v) { return std::isinf(v); }
inline bool IsNan(Extended v) { return std::isnan(v); }
inline bool IsFinite(Extended v) { return std::isfinite(v); }
inline bool SignBit(Extended v) { return std::signbit(v); }
inline Extended Abs(Extended v) { return std::fabs(v); }

// Toward zero, to a whole number, over the whole range; a zero keeps the sign.
inline Extended Trunc(Extended v) { return std::trunc(v); }
inline Extended Floor(Extended v) { return std::floor(v); }

// The 10 bytes, as they are: the unit itself decides what an encoding means
// when it computes with it.
constexpr ExtendedBits ToBits(Extended v) { return __builtin_bit_cast(extended_detail::Stored, v).bits; }
constexpr Extended FromBits(const ExtendedBits& bits) {
    return __builtin_bit_cast(Extended, extended_detail::Stored{bits, {}});
}

namespace extended_detail {

// Whether the processor has SSE3, and with it fisttp, which truncates whatever
// the control word says; asked once (every x86-64 processor since 2005 has it,
// but x86-64 does not guarantee it). False until asked, which only means the
// slower way below.
inline const bool kHasFisttp = [] {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_SSE3) != 0;
}();

// The whole part of v toward zero by fisttp, or without it by fistp, which
// rounds as the control word says: the word in force is saved, truncation
// loaded for the one instruction and the saved word put back, so that the
// arithmetic rules stay as they were. One statement, so that the x87 stack
// stays as it is around it (a call would make the compiler spill it).
inline std::int64_t TruncToInt64(long double v, bool fisttp) {
    std::int64_t whole;
    std::uint16_t saved;
    std::uint16_t truncating;
    unsigned scratch;
    __asm__(
        "testb %b[fisttp], %b[fisttp]\n\t"
        "jz 1f\n\t"
        "fisttpll %[whole]\n\t"
        "jmp 2f\n"
        "1:\n\t"
        "fnstcw %[saved]\n\t"
        "movzwl %[saved], %[scratch]\n\t"
        "orl $0x0C00, %[scratch]\n\t"  // rounding control 11: toward zero
        "movw %w[scratch], %[truncating]\n\t"
        "fldcw %[truncating]\n\t"
        "fistpll %[whole]\n\t"
        "fldcw %[saved]\n"
        "2:"
        : [whole] "=m"(whole), [saved] "=m"(saved), [truncating] "=m"(truncating), [scratch] "=&r"(scratch)
        : "t"(v), [fisttp] "q"(fisttp)
        : "st", "cc");
    return whole;
}

}  // namespace extended_detail

// The whole part, toward zero, of a value below 2^63 in magnitude; for any
// other value, a NaN included, -2^63 (the unit's "integer indefinite").
inline std::int64_t TruncToInt64(Extended v) { return extended_detail::TruncToInt64(v, extended_detail::kHasFisttp); }

// Rounded to the nearest double, ties to even; beyond the range, infinity.
inline double ToDouble(Extended v) { return static_cast<double>(v); }

// A whole value within the 32-bit range.
inline std::int32_t ToCount(Extended v) { return static_cast<std::int32_t>(v); }

// g * 2^k, rounded once (fscale): beyond the range +-infinity, in the
// subnormal range rounded to a subnormal value, below it zero.
inline Extended Scale(Extended g, int k) {
    const Extended factor = k;
    Extended result;
    __asm__("fscale" : "=t"(result) : "0"(g), "u"(factor));
    return result;
}

// y * log2(x) for x > 0 with a single rounding (fyl2x).
inline Extended ScaledLog2(Extended y, Extended x) {
    Extended result;
    __asm__("fyl2x" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

// 2^f - 1 for 0 <= f < 1 (f2xm1).
inline Extended Exp2Minus1(Extended f) {
    Extended result;
    __asm__("f2xm1" : "=t"(result) : "0"(f));
    return result;
}

constexpr Extended ExtendedFromFields(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
    return FromBits(Pack({negative, biasedExponent, significand}));
}

// The arithmetic rules, put in force once at start-up, before any computation:
// the x87 unit rounds every result to a 64-bit significand, to nearest, with
// every exception masked (the core detects its faults from the results); the
// SSE unit, which holds the doubles, rounds to nearest with exceptions masked
// and keeps gradual underflow.
inline void ApplyArithmeticRules() {
    // x87: precision control 11 (64-bit significand), rounding control 00 (to
    // nearest), the six exception masks set; bit 6 always reads as one. The
    // pending exception flags are cleared first, so that none fires later.
    constexpr std::uint16_t kControlWord = 0x037F;
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(kControlWord));
    // SSE, which holds the doubles: the six exception masks set, to nearest, no
    // flush-to-zero, no denormals-are-zero: gradual underflow.
    constexpr std::uint32_t kMxcsr = 0x1F80;
    __asm__ volatile("ldmxcsr %0" : : "m"(kMxcsr));
}

}  // namespace core::hardware
