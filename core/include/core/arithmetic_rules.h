#pragma once
// The hardware rules the core's arithmetic needs, put in force by every program's
// main before any number is computed: the x87 unit rounds every intermediate
// result to a 64-bit significand, to nearest, with every exception masked (the
// core detects its faults from the results); the SSE unit, which holds the
// doubles, rounds to nearest with exceptions masked and keeps gradual underflow.
// Most systems start a program this way; some (Windows among them, depending on
// the runtime) leave the x87 precision at 53 bits.

#include <cstdint>

namespace core {

// x87 control word: precision control 11 (64-bit significand), rounding control 00
// (to nearest), the six exception masks set; bit 6 always reads as one.
inline constexpr std::uint16_t kX87ControlWord = 0x037F;
// MXCSR: the six exception masks set, to nearest, no flush-to-zero, no denormals-are-zero.
inline constexpr std::uint32_t kMxcsr = 0x1F80;

void ApplyArithmeticRules();

}  // namespace core
