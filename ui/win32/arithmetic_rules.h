#pragma once
// The arithmetic rules the core computes under, put in force at start-up: the x87
// unit rounds every intermediate result to a 64-bit significand, to nearest, with
// every exception masked (the core detects its faults from the results). The SSE
// unit, which holds the doubles, rounds to nearest with exceptions masked and
// keeps gradual underflow.

#include <cstdint>

namespace win32 {

// x87 control word: precision control 11 (64-bit significand), rounding control 00
// (to nearest), the six exception masks set; bit 6 always reads as one.
inline constexpr std::uint16_t kX87ControlWord = 0x037F;
// MXCSR: the six exception masks set, to nearest, no flush-to-zero, no denormals-are-zero.
inline constexpr std::uint32_t kMxcsr = 0x1F80;

void SetArithmeticRules();

std::uint16_t X87ControlWord();
void SetX87ControlWord(std::uint16_t controlWord);

}  // namespace win32
