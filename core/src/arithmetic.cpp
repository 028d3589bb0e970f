#include "core/arithmetic.h"

#include <cmath>

namespace core {

void RaiseOverflow() { throw EOverflow(); }

void RaiseDivisionByZero(Extended dividend) {
    if (dividend == 0) throw EInvalidOp();
    throw EDivByZero();
}

Number StoreNumber(Extended value) {
    // The conversion rounds to nearest, ties to even; a magnitude that rounds to
    // 2^1024 or beyond becomes infinite.
    const Number stored = ToDouble(value);
    if (std::isinf(stored)) RaiseOverflow();
    return stored;
}

}  // namespace core
