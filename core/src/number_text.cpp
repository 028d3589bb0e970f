// Reading numbers (StrToFloat, StrToInt) and writing integers (IntToStr).
#include <cstdint>
#include <optional>
#include <string>

#include "core/number_text.h"

namespace core {
namespace {

constexpr std::size_t kMaxTextLength = 255;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text up to its first NUL byte; the rest is ignored.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

[[noreturn]] void InvalidFloat(std::string_view text) {
    throw EConvertError("\"" + std::string(text) + "\" is an invalid float");
}

[[noreturn]] void InvalidInteger(std::string_view text) {
    throw EConvertError("\"" + std::string(text) + "\" is an invalid integer");
}

// Bytes 0 to 32 (controls and the space) removed from both ends.
std::string_view TrimControls(std::string_view text) {
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The separators mapped to the one syntax: a text holding the thousands
// separator, or a point while the point is not the decimal separator, is
// refused; the first decimal separator becomes a point. Empty when refused.
std::optional<std::string> NormaliseSeparators(std::string_view text, const FormatSettings& settings) {
    const std::string& decimal = settings.decimalSeparator;
    const std::string& thousands = settings.thousandSeparator;
    if (thousands != decimal && text.find(thousands) != std::string_view::npos) return std::nullopt;
    if (decimal != "." && text.find('.') != std::string_view::npos) return std::nullopt;
    const std::size_t at = text.find(decimal);
    if (at == std::string_view::npos) return std::string(text);
    std::string normalised(text.substr(0, at));
    normalised += '.';
    normalised += text.substr(at + decimal.size());
    return normalised;
}

// A decimal number as written: its digits accumulated into an extended value,
// the count of fraction digits, and the exponent as typed.
struct DecimalText {
    bool negative = false;
    Extended digits = 0;        // every mantissa digit, v := v * 10 + digit
    std::uint32_t fractionDigits = 0;
    std::uint32_t exponent = 0;  // 32-bit, wraps for exponents of ten digits or more
    bool exponentNegative = false;
};

// Syntax: [+|-] digits [. digits] [(E|e) [+|-] digits], with at least one
// mantissa digit and nothing before or after.
std::optional<DecimalText> ParseDecimal(std::string_view text) {
    DecimalText number;
    std::size_t i = 0;
    auto at = [&](std::size_t j) { return j < text.size() ? text[j] : '\0'; };
    if (at(i) == '+' || at(i) == '-') number.negative = text[i++] == '-';
    std::size_t mantissaDigits = 0;
    for (; IsDigit(at(i)); ++i, ++mantissaDigits) number.digits = number.digits * 10 + (text[i] - '0');
    if (at(i) == '.') {
        for (++i; IsDigit(at(i)); ++i, ++mantissaDigits, ++number.fractionDigits)
            number.digits = number.digits * 10 + (text[i] - '0');
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (at(i) == 'E' || at(i) == 'e') {
        ++i;
        if (at(i) == '+' || at(i) == '-') number.exponentNegative = text[i++] == '-';
        if (!IsDigit(at(i))) return std::nullopt;
        for (; IsDigit(at(i)); ++i) number.exponent = number.exponent * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }
    if (i != text.size()) return std::nullopt;
    return number;
}

// 10^n by n multiplications by ten, each rounded; beyond the extended range this
// raises EOverflow, so the loop never runs much past 4932 steps.
Extended TenToThe(std::int64_t n) {
    Extended power = 1;
    for (std::int64_t i = 0; i < n; ++i) power = Mul(power, 10);
    return power;
}

// The decimal scale applied to the accumulated digits.
Extended ApplyScale(const DecimalText& number) {
    const std::uint32_t q = number.fractionDigits;
    const std::int32_t scale = static_cast<std::int32_t>(number.exponentNegative ? 0u - (number.exponent + q)
                                                                                  : number.exponent - q);
    Extended v = number.negative ? -1 * number.digits : number.digits;
    std::int64_t magnitude = scale < 0 ? -static_cast<std::int64_t>(scale) : scale;
    constexpr std::int64_t kLargestStep = 4930;
    auto apply = [&](std::int64_t n) {
        const Extended power = TenToThe(n);
        v = scale > 0 ? Mul(v, power) : Div(v, power);
    };
    if (magnitude > kLargestStep) {
        apply(kLargestStep);
        magnitude -= kLargestStep;
    }
    if (magnitude != 0) apply(magnitude);
    return v;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 99;
}

}  // namespace

Extended StrToFloat(std::string_view text, const FormatSettings& settings) {
    const std::optional<std::string> normalised = NormaliseSeparators(UpToNul(text), settings);
    if (!normalised) InvalidFloat(text);
    const std::string_view trimmed = TrimControls(*normalised);
    if (trimmed.size() > kMaxTextLength) InvalidFloat(text);
    const std::optional<DecimalText> number = ParseDecimal(trimmed);
    if (!number) InvalidFloat(text);
    return ApplyScale(*number);
}

Count StrToInt(std::string_view text) {
    if (text.empty() || text.size() > kMaxTextLength) InvalidInteger(text);
    const std::string_view t = UpToNul(text);
    std::size_t i = 0;
    auto at = [&](std::size_t j) { return j < t.size() ? t[j] : '\0'; };
    while (at(i) == ' ' || at(i) == '\t') ++i;
    bool negative = false;
    if (at(i) == '-' || at(i) == '+') negative = t[i++] == '-';
    unsigned base = 10;
    if (at(i) == '$' || at(i) == 'x' || at(i) == 'X') {
        base = 16, i += 1;
    } else if (at(i) == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X')) {
        base = 16, i += 2;
    } else if (at(i) == '&') {
        base = 8, i += 1;
    } else if (at(i) == '%') {
        base = 2, i += 1;
    }
    while (i + 1 < t.size() && t[i] == '0') ++i;
    if (i >= t.size()) InvalidInteger(text);

    constexpr std::uint64_t kPatternMax = 0xFFFFFFFFu;
    std::uint64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        const unsigned digit = static_cast<unsigned>(DigitValue(t[i]));
        if (digit >= base) InvalidInteger(text);
        magnitude = magnitude * base + digit;
        if (magnitude > kPatternMax) InvalidInteger(text);
    }
    if (base == 10) {
        constexpr std::uint64_t kCountMax = 2147483647;
        if (magnitude > kCountMax + (negative ? 1 : 0)) InvalidInteger(text);
        return static_cast<Count>(negative ? -static_cast<std::int64_t>(magnitude)
                                           : static_cast<std::int64_t>(magnitude));
    }
    // Other bases give a 32-bit pattern, negated modulo 2^32 for a minus sign.
    std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    if (negative) pattern = 0u - pattern;
    return static_cast<Count>(pattern);
}

std::string IntToStr(Count value) { return std::to_string(value); }

}  // namespace core
