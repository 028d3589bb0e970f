/*
 * Writes an extended value as a whole hexadecimal significand and a binary exponent, so no digits
 * are rounded away.
 */
#include "core/extended.h"

#include <cstdio>

namespace core {

std::string ToText(Extended v) {
    const ExtendedFields fields = Unpack(ToBits(v));
    if (fields.biasedExponent == extended_layout::kMaxExponent) {
        // The shift discards the integer bit, which infinity may also have set.
        if ((fields.significand << 1) != 0) return "nan";
        return fields.negative ? "-inf" : "inf";
    }
    char text[48];
    // Zero gives 0x0p+0, its sign kept.
    const int exponent = fields.significand == 0 ? 0 : UnitExponent(fields);
    std::snprintf(text, sizeof text, "%s0x%llxp%+d", fields.negative ? "-" : "", static_cast<unsigned long long>(fields.significand),
                  exponent);
    return text;
}

}  // namespace core
