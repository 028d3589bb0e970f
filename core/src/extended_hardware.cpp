#include "core/extended_hardware.h"

namespace core::hardware {

void ApplyArithmeticRules() {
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
