#include "core/arithmetic_rules.h"

namespace core {

void ApplyArithmeticRules() {
#if defined(__x86_64__) || defined(__i386__)
    // Pending exception flags are cleared first, so that no stale one can fire.
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(kX87ControlWord));
#if defined(__SSE__)
    std::uint32_t mxcsr = kMxcsr;
    __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr));
#endif
#endif
}

}  // namespace core
