// StrToInt on any text, and IntToStr on any Count. A refused text gives the
// invalid-integer error quoting it; a text of plain decimal or "$" hexadecimal
// digits reads as the C library reads it, within the Count range or the 32-bit
// pattern; a text with a byte that no integer text holds is refused; and every
// Count written by IntToStr (as printf writes it) reads back as itself.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "fuzz_support.h"

namespace {

using namespace core;

// A text of blanks and tabs, a sign, then digits of the base only, nothing
// else: what the C library's reading should give for it. Nothing for a text of
// another shape (prefixes other than "$", octal, binary...), not modelled here.
struct SimpleInteger {
    bool negative;
    std::string digits;
    int base;
};

std::optional<SimpleInteger> SimpleShape(const std::string& text) {
    if (text.empty() || text.size() > 255 || text.find('\0') != std::string::npos) return std::nullopt;
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return std::nullopt;
    SimpleInteger shape{false, "", 10};
    if (text[i] == '+' || text[i] == '-') shape.negative = text[i++] == '-';
    if (i < text.size() && text[i] == '$') shape.base = 16, ++i;
    shape.digits = text.substr(i);
    const char* allowed = shape.base == 16 ? "0123456789ABCDEFabcdef" : "0123456789";
    if (shape.digits.empty() || shape.digits.find_first_not_of(allowed) != std::string::npos) return std::nullopt;
    return shape;
}

// What such a text must give: a value, or a refusal.
struct Reading {
    bool accepted = false;
    Count value = 0;
};

Reading Expected(const SimpleInteger& shape) {
    const std::size_t first = shape.digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "0" : shape.digits.substr(first);
    if (significant.size() > 10) return {};
    const unsigned long long magnitude = std::strtoull(significant.c_str(), nullptr, shape.base);
    if (shape.base == 10) {
        if (magnitude > 2147483647ull + (shape.negative ? 1 : 0)) return {};
        const long long value = shape.negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
        return {true, static_cast<Count>(value)};
    }
    if (magnitude > 0xFFFFFFFFull) return {};
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    return {true, static_cast<Count>(shape.negative ? 0u - pattern : pattern)};
}

// Bytes that no integer text holds before its end.
bool HasForeignByte(const std::string& text) {
    const std::string upToNul = text.substr(0, text.find('\0'));
    return upToNul.find_first_not_of(" \t+-$xX&%0123456789ABCDEFabcdef") != std::string::npos;
}

void CheckReading(const std::string& text) {
    const std::string context = "StrToInt(" + fuzz::Shown(text) + ")";
    const std::optional<SimpleInteger> shape = SimpleShape(text);
    const Reading expected = shape ? Expected(*shape) : Reading{};
    Count value;
    try {
        value = StrToInt(text);
    } catch (const Exception& e) {
        fuzz::Check(fuzz::KindOf(e) == "EConvertError" && e.Message() == fuzz::InvalidIntegerMessage(text),
                    context + ": raised " + fuzz::Shown(e.Message()));
        fuzz::Check(!expected.accepted, context + ": refused, but reads as " + std::to_string(expected.value));
        return;
    }
    fuzz::Check(!HasForeignByte(text), context + ": accepted with a byte no integer text holds");
    if (shape) {
        fuzz::Check(expected.accepted, context + ": accepted out of range as " + std::to_string(value));
        fuzz::Check(value == expected.value,
                    context + ": gives " + std::to_string(value) + ", not " + std::to_string(expected.value));
    }
}

void CheckRoundTrip(Count n) {
    const std::string text = IntToStr(n);
    char printed[16];
    std::snprintf(printed, sizeof printed, "%" PRId32, n);
    fuzz::Check(text == printed, "IntToStr(" + std::string(printed) + ") gives " + fuzz::Shown(text));
    Count back = 0;
    try {
        back = StrToInt(text);
    } catch (const Exception& e) {
        fuzz::Fail("StrToInt(IntToStr(" + std::string(printed) + ")) raised " + fuzz::Shown(e.Message()));
    }
    fuzz::Check(back == n, "StrToInt(IntToStr(" + std::string(printed) + ")) gives " + std::to_string(back));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckReading(text);
    // The first four bytes, as a Count, written and read back.
    std::uint32_t bits = 0;
    if (size > 0) std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);  // data may be null when empty
    CheckRoundTrip(static_cast<Count>(bits));
    return 0;
}
