#include "core/extended.h"

#include <cstdio>

namespace core {

std::string ToText(Extended v) {
    const ExtendedBits bits = ToBits(v);
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) significand = (significand << 8) | bits[static_cast<std::size_t>(i)];
    const unsigned signExponent = bits[8] | (static_cast<unsigned>(bits[9]) << 8);
    const bool negative = (signExponent & 0x8000) != 0;
    const int biased = static_cast<int>(signExponent & 0x7FFF);
    if (biased == 0x7FFF) return (significand << 1) != 0 ? "nan" : negative ? "-inf" : "inf";
    char text[48];
    const int exponent = significand == 0 ? 0 : (biased == 0 ? 1 : biased) - 16383 - 63;
    std::snprintf(text, sizeof text, "%s0x%llxp%+d", negative ? "-" : "", static_cast<unsigned long long>(significand),
                  exponent);
    return text;
}

}  // namespace core
