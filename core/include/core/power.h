#pragma once
// Power(base, exponent) by case analysis: integral exponents go to IntPower
// (repeated squaring in extended precision), others through 2^(exponent*log2 base).

#include "core/arithmetic.h"

namespace core {

Extended Power(Extended base, Extended exponent);
Extended IntPower(Extended base, Count exponent);
[[noreturn]] void InvalidArgument();

}  // namespace core
