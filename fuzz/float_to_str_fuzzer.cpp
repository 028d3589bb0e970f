// FloatToStrF, both variants, over every finite bit pattern: the text has the
// fixed-point form, at most P significant digits, and its exact value lies
// within the bound of the digit algorithm; StrToFloat reads it back.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/number_text.h"
#include "fuzz_support.h"
#include "written_number_check.h"

namespace {

using namespace core;

// An 80-bit pattern made valid for the x87: the explicit integer bit is set
// exactly for the normal exponents (no unnormals, no pseudo-denormals).
Extended ExtendedFromBytes(const std::uint8_t* bytes) {
    ExtendedBits raw{};
    std::memcpy(raw.data(), bytes, raw.size());
    ExtendedFields fields = Unpack(raw);
    if (fields.biasedExponent != 0) {
        fields.significand |= extended_layout::kIntegerBit;
    } else {
        fields.significand &= ~extended_layout::kIntegerBit;
    }
    return FromBits(Pack(fields));
}

// Infinities and NaN never arise in the system, but the writer still names them.
bool NonFiniteWrittenAsNamed(const std::string& text, Extended value) {
    if (IsNan(value)) return text == "Nan";
    return text == (value > 0 ? "+Inf" : "-Inf");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Byte 0: variant and separators; byte 1: digits, -1 to 20; then the bits.
    std::uint8_t input[12] = {};
    if (size > 0) std::memcpy(input, data, size < sizeof input ? size : sizeof input);  // data may be null when empty
    const bool extended = (input[0] & 1) != 0;
    const FormatSettings& settings = fuzz::SettingsFor(static_cast<std::uint8_t>(input[0] >> 1));
    const int digits = input[1] % 22 - 1;

    Extended value;
    std::string text;
    if (extended) {
        value = ExtendedFromBytes(input + 2);
        text = FloatToStrF(value, TFloatFormat::ffFixed, 5, digits, settings);
    } else {
        Number number;
        std::memcpy(&number, input + 2, sizeof number);
        value = number;
        text = FloatToStrF(number, TFloatFormat::ffFixed, 5, digits, settings);
    }
    const fuzz::WriterVariant& variant = extended ? fuzz::kExtendedWriter : fuzz::kDoubleWriter;
    if (!IsFinite(value)) {
        fuzz::Check(NonFiniteWrittenAsNamed(text, value), "non-finite value written as " + fuzz::Shown(text));
        return 0;
    }
    fuzz::CheckWrittenNumber(text, value, variant, digits, settings, "FloatToStrF");

    // The text is a number text under the same separators. Reading it may only
    // overflow where the written value rounds past the largest extended value.
    try {
        (void)StrToFloat(text, settings);
    } catch (const EOverflow&) {
        // 2^16380 is about 7.4e4930.
        fuzz::Check(extended && Abs(value) > ExtendedFromFields(false, 0x7FFB, std::uint64_t{1} << 63),
                    "written text " + fuzz::Shown(text) + " overflows on reading");
    } catch (const Exception& e) {
        fuzz::Fail("written text " + fuzz::Shown(text) + " not read back: " + e.Message());
    }
    return 0;
}
