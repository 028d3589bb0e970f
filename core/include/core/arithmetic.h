#pragma once
// The arithmetic model: every intermediate result is an 80-bit extended value
// rounded to nearest (ties to even); a value becomes a double only where it is
// stored as a Number. Division by zero, 0/0 and overflow raise at the operation
// that causes them; underflow is gradual and inexact results pass silently.
// Counts are 32-bit and wrap around.

#include <cfloat>
#include <cstdint>

#include "core/errors.h"
#include "core/extended.h"

namespace core {

using Number = double;
using Count = std::int32_t;

static_assert(DBL_MANT_DIG == 53 && DBL_MAX_EXP == 1024, "double must be IEEE binary64");

// Raise the arithmetic faults; kept out of line so that the checked operations
// below stay small enough to inline into the hot loops.
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseDivisionByZero(Extended dividend);  // 0/0 is the invalid operation

// Checked extended operations. Operands are always finite (no infinity or NaN
// ever exists), so an infinite result can only mean overflow.
inline Extended Checked(Extended result) {
    if (IsInf(result)) RaiseOverflow();
    return result;
}
inline Extended Add(Extended a, Extended b) { return Checked(a + b); }
inline Extended Sub(Extended a, Extended b) { return Checked(a - b); }
inline Extended Mul(Extended a, Extended b) { return Checked(a * b); }
inline Extended Div(Extended a, Extended b) {
    if (b == 0) RaiseDivisionByZero(a);
    return Checked(a / b);
}

// Rounds to the nearest double; raises EOverflow where that is beyond the double range.
Number StoreNumber(Extended value);

// Two's-complement wrap-around, as 32-bit machine arithmetic does it.
constexpr Count CountAdd(Count a, Count b) {
    return static_cast<Count>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr Count CountMul(Count a, Count b) {
    return static_cast<Count>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace core
