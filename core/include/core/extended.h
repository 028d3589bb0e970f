#pragma once
// The 80-bit extended type of the arithmetic model, and what the core does with
// it beyond the operators: classification, truncation, conversion to double,
// the elementary steps of Power, and the 10-byte layout. On x86-64 it is the
// x87 unit's `long double`; elsewhere (32-bit x86 included, where the set-up
// of the arithmetic rules could not count on SSE), or with
// SPORENIE_SOFTWARE_EXTENDED defined, a type of our own with the same format,
// rounding and NaN rules. Code is written once against this interface: the
// names below, the operators and comparisons, and conversions from integers
// and doubles.

#include <cfloat>
#include <string>

#include "core/extended_bits.h"

#if !defined(SPORENIE_SOFTWARE_EXTENDED) && defined(__x86_64__) && LDBL_MANT_DIG == 64
#define SPORENIE_HARDWARE_EXTENDED 1
#include "core/extended_hardware.h"
namespace core {
using namespace hardware;
}
#else
#define SPORENIE_HARDWARE_EXTENDED 0
#include "core/extended_software.h"
namespace core {
using namespace software;
}
#endif

namespace core {

// The value written as its significand and power of two, exactly, e.g.
// "0xcf5c28f5c28f5c29p-64" for 0.81; "-0x0p+0", "inf", "-inf", "nan".
std::string ToText(Extended v);

}  // namespace core
