// StrToFloat on any text under any separator pair. The accepted texts are
// exactly those of the number syntax after the separator rules; a refused text
// gives the invalid-float error quoting it; an accepted one gives a finite value
// with the text's sign, or the overflow error; and where the digits and the
// scale keep every step exact, the value is the C library's correctly rounded
// strtold of the same text with a point (where the C library's `long double`
// is the 80-bit format).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "float_bits.h"  // the host's long double, where it is the 80-bit format
#include "fuzz_support.h"

namespace {

using namespace core;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text of the number syntax, taken apart.
struct NumberShape {
    bool negative = false;
    std::string mantissaDigits;  // integer and fraction digits together
    std::int64_t fractionDigits = 0;
    bool exponentNegative = false;
    std::string exponentDigits;  // empty without an exponent
};

// [+|-] digits [. digits] [(E|e) [+|-] digits], at least one mantissa digit,
// nothing before or after.
std::optional<NumberShape> ShapeOf(const std::string& text) {
    NumberShape shape;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) shape.negative = text[i++] == '-';
    for (; i < text.size() && IsDigit(text[i]); ++i) shape.mantissaDigits += text[i];
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++shape.fractionDigits) shape.mantissaDigits += text[i];
    }
    if (shape.mantissaDigits.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) shape.exponentNegative = text[i++] == '-';
        for (; i < text.size() && IsDigit(text[i]); ++i) shape.exponentDigits += text[i];
        if (shape.exponentDigits.empty()) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return shape;
}

// The separator rules, blanks and length: the text the syntax is applied to
// (the decimal separator made a point), or nothing for a refused text.
std::optional<std::string> PointForm(std::string_view text, const FormatSettings& settings) {
    text = text.substr(0, text.find('\0'));
    const std::string& decimal = settings.decimalSeparator;
    const std::string& thousands = settings.thousandSeparator;
    if (thousands != decimal && text.find(thousands) != std::string_view::npos) return std::nullopt;
    if (decimal != "." && text.find('.') != std::string_view::npos) return std::nullopt;
    std::string form(text);
    if (const std::size_t at = form.find(decimal); at != std::string::npos)
        form = form.substr(0, at) + "." + form.substr(at + decimal.size());
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = form.size();
    while (begin < end && blank(form[begin])) ++begin;
    while (end > begin && blank(form[end - 1])) --end;
    form = form.substr(begin, end - begin);
    if (form.size() > 255) return std::nullopt;
    return form;
}

std::string WithoutLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

#if SPORENIE_HOST_HAS_X87_LONG_DOUBLE
// The value against the C library's strtold of the same text with a point.
void CompareWithStrtold(long double value, const NumberShape& shape, const std::string& pointForm, bool exactCase,
                        const std::string& context) {
    // The C library reads every accepted text completely.
    char* end = nullptr;
    const long double reference = std::strtold(pointForm.c_str(), &end);
    fuzz::Check(end == pointForm.c_str() + pointForm.size(),
                context + ": strtold stops early in " + fuzz::Shown(pointForm));

    const std::string got = ToText(FromBits(testing_support::HostBits(value)));
    const std::string expected = ToText(FromBits(testing_support::HostBits(reference)));
    if (exactCase) {
        fuzz::Check(std::memcmp(&value, &reference, 10) == 0,
                    context + ": " + got + " where strtold(" + fuzz::Shown(pointForm) + ") gives " + expected);
        return;
    }

    // Otherwise every step may round: two per mantissa digit, one per power of
    // ten and the final product or quotient, each by at most 2^-64 of its result.
    // Where the result is a normal number well inside the range, it stays within
    // that many roundings (with a margin of four) of the correctly rounded value.
    if (!shape.exponentDigits.empty() && WithoutLeadingZeros(shape.exponentDigits).size() > 9) return;
    const long double smallest = 0x1p-16318L;  // 2^64 times the smallest normal value
    if (!(std::fabs(reference) >= smallest && std::fabs(reference) <= 0x1p16000L)) return;
    const std::int64_t e = shape.exponentDigits.empty() ? 0 : std::atoll(shape.exponentDigits.c_str());
    const std::int64_t scale = (shape.exponentNegative ? -e : e) - shape.fractionDigits;
    const auto steps = static_cast<long double>(2 * static_cast<std::int64_t>(shape.mantissaDigits.size()) +
                                             (scale < 0 ? -scale : scale) + 8);
    fuzz::Check(std::fabs(value - reference) <= std::fabs(reference) * steps * 0x1p-62L,
                context + ": " + got + " is too far from strtold(" + fuzz::Shown(pointForm) + ") = " + expected);
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const FormatSettings& settings = fuzz::SettingsFor(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string context = "StrToFloat(" + fuzz::Shown(text) + ", decimal " +
                                fuzz::Shown(settings.decimalSeparator) + ", thousands " +
                                fuzz::Shown(settings.thousandSeparator) + ")";

    const std::optional<std::string> pointForm = PointForm(text, settings);
    const std::optional<NumberShape> shape = pointForm ? ShapeOf(*pointForm) : std::nullopt;

    // At most 19 significant digits (trailing zeros counted) and a decimal scale
    // s = e - q of at most 27 in magnitude: the accumulated digits and 10^|s| are
    // exact, so the one multiplication or division rounds correctly.
    bool exactCase = false;
    if (shape) {
        const std::string significant = WithoutLeadingZeros(shape->mantissaDigits);
        const std::string exponent = WithoutLeadingZeros(shape->exponentDigits);
        if (significant.size() <= 19 && exponent.size() <= 9) {
            const std::int64_t e = exponent.empty() ? 0 : std::atoll(exponent.c_str());
            const std::int64_t scale = (shape->exponentNegative ? -e : e) - shape->fractionDigits;
            exactCase = scale >= -27 && scale <= 27;
        }
    }

    Extended value;
    try {
        value = StrToFloat(text, settings);
    } catch (const EConvertError& e) {
        fuzz::Check(!shape, context + ": a number text refused");
        fuzz::Check(fuzz::KindOf(e) == "EConvertError" && e.Message() == fuzz::InvalidFloatMessage(text),
                    context + ": refused with message " + fuzz::Shown(e.Message()));
        return 0;
    } catch (const Exception& e) {
        fuzz::CheckArithmeticError(e, context);
        fuzz::Check(shape && fuzz::KindOf(e) == "EOverflow", context + ": raised " + fuzz::Shown(e.Message()));
        fuzz::Check(!exactCase, context + ": overflow for a text of at most 19 digits and scale at most 27");
        return 0;
    }

    fuzz::Check(shape.has_value(), context + ": a text outside the number syntax accepted");
    fuzz::Check(IsFinite(value), context + ": a value that is not finite");
    fuzz::Check(SignBit(value) == shape->negative, context + ": the value lost the text's sign");
#if SPORENIE_HOST_HAS_X87_LONG_DOUBLE
    CompareWithStrtold(testing_support::HostLongDouble(value), *shape, *pointForm, exactCase, context);
#endif
    return 0;
}

