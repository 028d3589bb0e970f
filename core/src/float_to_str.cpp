// Writing a number in the fixed-point format (FloatToStrF).
//
// The digits are produced as the system has always produced them, in extended
// arithmetic: the integer digits from the chain a, a/10, a/100, ... (one rounded
// division per digit), the fraction digits by repeated multiplication by ten,
// after a rounding nudge of about one unit in the last place. Values with more
// integer digits than the significant-digit limit get zeros past it; values of
// 37 or more integer digits are written in exponent form.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/constants.h"
#include "core/number_text.h"

namespace core {
namespace {

struct Variant {
    int significantDigits;  // P
    Extended nudge;         // epsilon: the rounding nudge and the integer-digit threshold
    int exponentDigits;
};

constexpr Variant kDoubleVariant{15, kDoubleNudge, 3};
constexpr Variant kExtendedVariant{17, kExtendedNudge, 4};
constexpr int kExponentFormFrom = 36;  // decimal exponent of the first digit

// Decimal digits (values 0-9) behind one guard digit that takes a final carry.
class DigitString {
public:
    DigitString() : digits_(1, 0) {}

    // A digit of ten or more is written minus ten and carries into the digit before.
    void Append(int digit) {
        digits_.push_back(static_cast<char>(digit % 10));
        if (digit >= 10) CarryInto(digits_.size() - 2, digit / 10);
    }
    // Adds one to the last digit (the guard while there is no other).
    void IncrementLast() { CarryInto(digits_.size() - 1, 1); }

    bool GuardUsed() const { return digits_.front() != 0; }
    void DropGuard() { digits_.erase(digits_.begin()); }
    std::size_t size() const { return digits_.size(); }
    char CharAt(std::size_t i) const { return i < digits_.size() ? static_cast<char>('0' + digits_[i]) : '0'; }

private:
    void CarryInto(std::size_t position, int carry) {
        for (;;) {
            const int sum = digits_[position] + carry;
            digits_[position] = static_cast<char>(sum % 10);
            carry = sum / 10;
            if (carry == 0 || position == 0) return;
            --position;
        }
    }
    std::string digits_;
};

// Trunc for finite values, through the integer conversion, which is the
// fastest way on the x87: from 2^63 on every extended value is whole. Only the
// sign of a zero result may differ, which no caller looks at.
Extended Truncate(Extended value) {
    return Abs(value) < kTwoToThe63 ? Extended(TruncToInt64(value)) : value;
}

// A digit, from a value of digit size whose whole part is the digit.
int TruncatedDigit(Extended value) { return static_cast<int>(TruncToInt64(value)); }

// Appends the leading integer digits of a >= 0 (at most P of them) and rounds on
// the next one. Returns k, the number of integer digits.
int CollectIntegerDigits(Extended a, const Variant& variant, DigitString& s) {
    const int p = variant.significantDigits;
    const Extended threshold = 1 - variant.nudge;
    // Only the P + 1 smallest members of the chain are ever looked at.
    constexpr int kKept = 18;
    std::array<Extended, kKept> chain{};
    int k = 0;
    for (Extended e = a; e > threshold; e /= 10) chain[k++ % kKept] = e;

    const int last = std::max(k - p, 0);
    Extended r = 0;
    for (int j = k - 1; j >= last; --j) {
        const Extended e = chain[j % kKept];
        s.Append(TruncatedDigit(e - r));
        r = Truncate(e) * 10;
    }
    if (k > p && TruncatedDigit(chain[(k - p - 1) % kKept] - r) >= 5) s.IncrementLast();
    return k;
}

// Appends m fraction digits of 0 <= f, rounded half up after the nudge.
void CollectFractionDigits(Extended f, int m, const Variant& variant, DigitString& s) {
    Extended tenToM = 1;
    for (int i = 0; i < m; ++i) tenToM *= 10;
    const Extended half = kHalf / tenToM;
    f += f * variant.nudge;
    if (f >= half) f += half;
    if (Truncate(f) == 1) {
        s.IncrementLast();
        f -= 1;
    }
    for (int i = 0; i < m; ++i) {
        f = f > 1 ? (f - Truncate(f)) * 10 : f * 10;
        s.Append(TruncatedDigit(f));
    }
}

void AppendExponentForm(std::string& text, const DigitString& s, int x, const Variant& variant,
                        const FormatSettings& settings) {
    text += s.CharAt(0);
    text += settings.decimalSeparator;
    for (std::size_t i = 1; i < s.size(); ++i) text += s.CharAt(i);
    std::string exponent = std::to_string(x);
    if (static_cast<int>(exponent.size()) < variant.exponentDigits)
        exponent.insert(0, static_cast<std::size_t>(variant.exponentDigits) - exponent.size(), '0');
    text += "E+";
    text += exponent;
}

void AppendFixedForm(std::string& text, const DigitString& s, int x, int digits, const FormatSettings& settings) {
    text.reserve(text.size() + static_cast<std::size_t>(std::max(x, 0)) + 1 + settings.decimalSeparator.size() +
                 static_cast<std::size_t>(digits));
    std::size_t next = 0;  // index in s of the next digit to write
    if (x >= 0) {
        for (int i = 0; i <= x; ++i) text += s.CharAt(next++);
    } else {
        text += '0';
    }
    if (digits == 0) return;
    text += settings.decimalSeparator;
    for (int i = 0; i < digits; ++i) {
        const int position = x >= 0 ? i : i - (-x - 1);  // x < 0: -x - 1 leading zeros
        text += position < 0 ? '0' : s.CharAt(next++);
    }
}

// A negative value that rounds to zero is written without its sign.
void DropSignOfZero(std::string& text, const FormatSettings& settings) {
    if (text.empty() || text.front() != '-') return;
    for (std::size_t i = 1; i < text.size();) {
        const char c = text[i];
        if (c == '0' || c == '+' || c == 'E') {
            ++i;
        } else if (text.compare(i, settings.decimalSeparator.size(), settings.decimalSeparator) == 0) {
            i += settings.decimalSeparator.size();
        } else if (!settings.thousandSeparator.empty() &&
                   text.compare(i, settings.thousandSeparator.size(), settings.thousandSeparator) == 0) {
            i += settings.thousandSeparator.size();
        } else {
            return;
        }
    }
    text.erase(0, 1);
}

std::string FormatFixed(Extended value, int digits, const Variant& variant, const FormatSettings& settings) {
    if (IsNan(value)) return "Nan";
    if (IsInf(value)) return value > 0 ? "+Inf" : "-Inf";

    if (digits == -1) digits = 2;
    digits = std::clamp(digits, 0, std::min(18, variant.significantDigits));
    const int p = variant.significantDigits;

    const bool negative = SignBit(value);
    const Extended a = Abs(value);
    DigitString s;
    const int k = CollectIntegerDigits(a, variant, s);
    int x = k - 1;
    if (k <= p) {
        Extended f = k > 0 ? a - Truncate(a) : a;
        int m = std::min(p - k, digits);
        if (k == 0 && f != 0) {
            const Extended leadingZeroBelow = kTenth - variant.nudge;
            while (f < leadingZeroBelow) {
                f *= 10;
                --m;
                --x;
            }
        }
        if (m >= 0) CollectFractionDigits(f, m, variant, s);
    }
    if (s.GuardUsed()) {
        ++x;
    } else {
        s.DropGuard();
    }

    std::string text = negative ? "-" : "";
    if (x >= kExponentFormFrom) {
        AppendExponentForm(text, s, x, variant, settings);
    } else {
        AppendFixedForm(text, s, x, digits, settings);
    }
    DropSignOfZero(text, settings);
    return text;
}

}  // namespace

std::string FloatToStrF(Number value, TFloatFormat, int, int digits, const FormatSettings& settings) {
    return FormatFixed(value, digits, kDoubleVariant, settings);
}

std::string FloatToStrF(Extended value, TFloatFormat, int, int digits, const FormatSettings& settings) {
    return FormatFixed(value, digits, kExtendedVariant, settings);
}

}  // namespace core
