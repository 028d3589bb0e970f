#include "core/arithmetic.h"

#include <cmath>

namespace core {
namespace {

// A finite operand pair gives an infinite result only when the exact result
// rounds beyond the largest extended value.
Extended Checked(Extended result) {
    if (std::isinf(result)) throw EOverflow();
    return result;
}

}  // namespace

Extended Add(Extended a, Extended b) { return Checked(a + b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b); }

Extended Div(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0) throw EInvalidOp();
        throw EDivByZero();
    }
    return Checked(a / b);
}

Number StoreNumber(Extended value) {
    // The conversion rounds to nearest, ties to even; a magnitude that rounds to
    // 2^1024 or beyond becomes infinite.
    const Number stored = static_cast<Number>(value);
    if (std::isinf(stored)) throw EOverflow();
    return stored;
}

}  // namespace core
