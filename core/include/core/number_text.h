#pragma once
// Number texts: reading (StrToFloat, StrToInt) and writing (IntToStr, FloatToStrF).
// Texts are UTF-8 byte strings; only ASCII bytes take part in a number.

#include <string>
#include <string_view>

#include "core/arithmetic.h"

namespace core {

// The user's number formatting settings. Each separator is one character, held
// as its UTF-8 bytes (a no-break space is two bytes); the defaults are what a
// failing locale query gives.
struct FormatSettings {
    std::string decimalSeparator = ".";
    std::string thousandSeparator = ",";
};

// The system writes numbers in the fixed-point format only.
enum class TFloatFormat { ffFixed };

Extended StrToFloat(std::string_view text, const FormatSettings& settings);
Count StrToInt(std::string_view text);
std::string IntToStr(Count value);

// Digits after the separator: -1 stands for 2, more than 18 for 18, and at most
// 15 (double) or 17 (extended) significant digits are shown. The precision has
// no effect in the fixed-point format.
std::string FloatToStrF(Number value, TFloatFormat format, int precision, int digits,
                        const FormatSettings& settings);
std::string FloatToStrF(Extended value, TFloatFormat format, int precision, int digits,
                        const FormatSettings& settings);

}  // namespace core
