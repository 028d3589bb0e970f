#pragma once
// Checks a text written by FloatToStrF in the fixed-point format against the
// value it was written from: its form, at most P significant digits, and its
// exact decimal value within half a unit of the last place the digit algorithm
// computes, plus |value| * epsilon for the rounding nudge, plus the rounding
// that algorithm's own extended steps can gather.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/constants.h"
#include "core/number_text.h"
#include "exact_number.h"
#include "fuzz_support.h"

namespace fuzz {

struct WriterVariant {
    const char* name;
    int significantDigits;   // P
    core::Extended epsilon;  // the rounding nudge, as the writer holds it
    int exponentDigits;
};

inline constexpr WriterVariant kDoubleWriter{"double", 15, core::kDoubleNudge, 3};
inline constexpr WriterVariant kExtendedWriter{"extended", 17, core::kExtendedNudge, 4};

// D as the writer takes it: -1 stands for 2, and at most 18 and P.
inline int EffectiveDigits(int digits, const WriterVariant& variant) {
    if (digits == -1) digits = 2;
    return std::clamp(digits, 0, std::min(18, variant.significantDigits));
}

namespace detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Number of decimal digits from the position of the first digit on.
inline std::size_t DigitRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - from;
}

// The exact value that a run of decimal digits spells, times 10^pow10.
inline Exact DecimalValue(bool negative, std::string_view digits, int pow10) {
    Exact exact;
    exact.negative = negative;
    for (const char c : digits) {
        exact.magnitude.MultiplyBy(10);
        exact.magnitude = exact.magnitude + Natural(static_cast<std::uint64_t>(c - '0'));
    }
    exact.pow10 = pow10;
    return exact;
}

// factor * 2^pow2 * 10^pow10 as an exact term.
inline Exact PowerTerm(std::uint64_t factor, int pow2, int pow10) {
    Exact term;
    term.magnitude = Natural(factor);
    term.pow2 = pow2;
    term.pow10 = pow10;
    return term;
}

}  // namespace detail

// The value as a failure report shows it.
inline std::string Described(core::Extended value) { return core::ToText(value); }

// log10 of a finite non-zero value, from its fields, to about 1e-12.
inline double ApproximateLog10(core::Extended value) {
    const core::ExtendedFields fields = core::Unpack(core::ToBits(value));
    // value = significand * 2^UnitExponent
    return (std::log2(static_cast<double>(fields.significand)) + core::UnitExponent(fields)) * 0.30102999566398119521;
}

// The exact value of a text of the writer's form, after checking that form:
// [-] integer [separator D digits], or [-] digit separator digits E+ exponent;
// at most P significant digits, the rest zeros. A broken form stops the run.
inline Exact WrittenValue(std::string_view text, const WriterVariant& variant, int digitsArgument,
                          const core::FormatSettings& settings, const std::string& where) {
    using detail::DigitRun;
    const int d = EffectiveDigits(digitsArgument, variant);
    const std::string& separator = settings.decimalSeparator;

    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    const std::size_t integerDigits = DigitRun(text, i);
    Check(integerDigits >= 1, where + ": no integer digit");
    std::string digitsWritten(text.substr(i, integerDigits));
    i += integerDigits;
    int pow10;  // the power of ten of the last written digit
    if (text.find('E') != std::string_view::npos) {
        Check(integerDigits == 1, where + ": exponent form with more than one leading digit");
        Check(text.compare(i, separator.size(), separator) == 0, where + ": no separator in exponent form");
        i += separator.size();
        const std::size_t fraction = DigitRun(text, i);
        digitsWritten += text.substr(i, fraction);
        i += fraction;
        Check(text.compare(i, 2, "E+") == 0, where + ": exponent not written as E+");
        i += 2;
        const std::size_t exponentLength = DigitRun(text, i);
        Check(exponentLength == static_cast<std::size_t>(variant.exponentDigits) && i + exponentLength == text.size(),
              where + ": exponent not of " + std::to_string(variant.exponentDigits) + " digits at the end");
        const int exponent = std::stoi(std::string(text.substr(i, exponentLength)));
        Check(exponent >= 36, where + ": exponent form below 10^36");
        pow10 = exponent - static_cast<int>(fraction);
    } else {
        Check(integerDigits <= 36, where + ": fixed form with more than 36 integer digits");
        if (d == 0) {
            Check(i == text.size(), where + ": text after the integer part with no decimals asked");
        } else {
            Check(text.compare(i, separator.size(), separator) == 0, where + ": no decimal separator");
            i += separator.size();
            const std::size_t fraction = DigitRun(text, i);
            Check(fraction == static_cast<std::size_t>(d) && i + fraction == text.size(),
                  where + ": not exactly " + std::to_string(d) + " decimals at the end");
            digitsWritten += text.substr(i, fraction);
        }
        pow10 = -d;
    }

    const std::size_t firstSignificant = digitsWritten.find_first_not_of('0');
    if (firstSignificant != std::string::npos) {
        const std::size_t last = digitsWritten.find_last_not_of('0');
        Check(last - firstSignificant < static_cast<std::size_t>(variant.significantDigits),
              where + ": more than P significant digits");
    }
    // A negative value that rounds to zero is written without its sign.
    Check(!(negative && firstSignificant == std::string::npos), where + ": a zero written with a sign");
    return detail::DecimalValue(negative, digitsWritten, pow10);
}

// `value` is what the writer was given (for the double variant, the double
// widened exactly).
inline void CheckWrittenNumber(std::string_view text, core::Extended value, const WriterVariant& variant,
                               int digitsArgument, const core::FormatSettings& settings,
                               const std::string& context) {
    const std::string where = context + ": " + variant.name + " value " + Described(value) + " with " +
                              std::to_string(digitsArgument) + " digits written as " + Shown(text);
    const Exact written = WrittenValue(text, variant, digitsArgument, settings, where);
    Check(written.negative == (core::SignBit(value) && !written.magnitude.IsZero()), where + ": wrong sign");

    // The bound. k, the number of integer digits the writer counts, is taken at
    // its largest (a value within a hair below a power of ten may count one
    // more), so that the unit U = 10^max(k - P, -D) is never too small.
    const int p = variant.significantDigits;
    const int d = EffectiveDigits(digitsArgument, variant);
    int decimalExponent = 0;  // floor(log10 |value|), near enough for the step count
    int k = 0;
    if (value != 0) {
        const double log10 = ApproximateLog10(value);
        decimalExponent = static_cast<int>(std::floor(log10));
        k = std::max(0, static_cast<int>(std::floor(log10 + 1e-9)) + 1);
    }
    const int unit = std::max(k - p, -d);
    // Each of the writer's extended steps (one division per integer digit, one
    // multiplication per leading zero, a few dozen more) rounds by at most
    // 2^-64 of its result; 2^-61 per step leaves a wide margin.
    const int steps = std::abs(decimalExponent) + 64;
    const Exact exactValue = ExactOf(value);
    const Exact nudge = ExactOf(variant.epsilon);
    Exact nudgeTerm;  // |value| * epsilon
    nudgeTerm.magnitude = exactValue.magnitude * nudge.magnitude;
    nudgeTerm.pow2 = exactValue.pow2 + nudge.pow2;
    Exact stepsTerm;  // |value| * steps * 2^-61
    stepsTerm.magnitude = exactValue.magnitude * Natural(static_cast<std::uint64_t>(steps));
    stepsTerm.pow2 = exactValue.pow2 - 61;
    const std::vector<Exact> bound = {
        detail::PowerTerm(5, 0, unit - 1),  // U / 2
        detail::PowerTerm(1, -58, unit),    // the rounding of U / 2 itself
        nudgeTerm,
        stepsTerm,
    };
    Check(WithinBound(written, exactValue, bound),
          where + ": farther from the value than half a unit of 10^" + std::to_string(unit) + " plus the nudge");
}

}  // namespace fuzz
