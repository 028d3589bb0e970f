#include "core/extended.h"

namespace core::hardware {

void ApplyArithmeticRules() {
    // Precision control 11 (64-bit significand), rounding control 00 (to
    // nearest), the six exception masks set; bit 6 always reads as one. The
    // pending exception flags are cleared first, so that none fires later.
    constexpr std::uint16_t kControlWord = 0x037F;
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(kControlWord));
}

}  // namespace core::hardware
