#include "win32/arithmetic_rules.h"

#include <xmmintrin.h>

namespace win32 {

void SetArithmeticRules() {
    SetX87ControlWord(kX87ControlWord);
    _mm_setcsr(kMxcsr);
}

std::uint16_t X87ControlWord() {
    std::uint16_t controlWord;
    __asm__ volatile("fnstcw %0" : "=m"(controlWord));
    return controlWord;
}

void SetX87ControlWord(std::uint16_t controlWord) {
    // Clear pending exception flags first, so that unmasking never fires a stale one.
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(controlWord));
}

}  // namespace win32
