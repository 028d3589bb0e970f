#pragma once
// The software extended type against the x87 unit, one operation at a time,
// on the same operands read from a byte source: the extended fuzzer feeds it
// libFuzzer's bytes, extended_differential_test a seeded generator's. Both
// types are compiled side by side here, so it builds only where the unit is.
//
// Operands favour what breaks a software float: subnormals, the extremes, the
// neighbours of the overflow thresholds and of rounding ties, zeros of both
// signs, infinities, quiet and signalling NaNs with any payload (and often
// with equal significands), the indefinite NaN, and the encodings the unit
// never produces (pseudo-denormals, unnormals, pseudo-infinities and
// pseudo-NaNs). Results are compared bit for bit, sign and payload included;
// the two elementary steps of Power within one unit in the last place where
// their result is not a special case. Negation, magnitude and the 10 bytes
// written back are compared on canonical operands only: for the others the
// unit keeps the encoding and the software type holds what it reads
// (core/extended_software_specials.h). The same holds for -1 * x, which the
// compiler makes a negation on the unit, also of a NaN, which it thus leaves
// unquietened: that product is compared on canonical operands but NaNs.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/extended_bits.h"
#include "core/extended_hardware.h"
#include "core/extended_software.h"

namespace extended_differential {

namespace hw = core::hardware;
namespace sw = core::software;

// The input, read byte by byte; zeros once it runs out.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint64_t Word(int bytes) {
        std::uint64_t word = 0;
        for (int i = 0; i < bytes; ++i) word |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return word;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The canonical encoding with these fields: the integer bit set exactly for a
// non-zero exponent field.
inline core::ExtendedBits Canonical(bool negative, unsigned biased, std::uint64_t significand) {
    using core::extended_layout::kIntegerBit;
    biased &= core::extended_layout::kMaxExponent;
    significand = biased != 0 ? significand | kIntegerBit : significand & ~kIntegerBit;
    return core::Pack({negative, static_cast<std::uint16_t>(biased), significand});
}

// A significand near a rounding boundary: low bits all zero or all one, a tie
// for the double (the 11 bits below it exactly a half), or random.
inline std::uint64_t Significand(Input& in) {
    const std::uint8_t kind = in.Byte();
    const std::uint64_t random = in.Word(8);
    const unsigned width = kind % 64;
    const std::uint64_t low = (std::uint64_t{1} << width) - 1;
    switch ((kind >> 6) & 3) {
        case 0: return random & ~low;  // trailing zeros
        case 1: return random | low;   // trailing ones
        case 2: return (random & ~std::uint64_t{0x7FF}) | 0x400 | (kind & 1);  // a double's tie, or just above
        default: return random;
    }
}

// A NaN: quiet or signalling, with this payload below the quiet bit (a
// signalling NaN needs one that is not zero).
inline core::ExtendedBits Nan(bool negative, bool quiet, std::uint64_t payload) {
    using namespace core::extended_layout;
    payload &= kQuietBit - 1;
    if (!quiet && payload == 0) payload = 1;
    return core::Pack({negative, kMaxExponent, kIntegerBit | (quiet ? kQuietBit : 0) | payload});
}

// An encoding the unit never produces.
inline core::ExtendedBits NonCanonical(bool negative, unsigned which, std::uint64_t significand, unsigned exponent) {
    using namespace core::extended_layout;
    const std::uint64_t fraction = significand & ~kIntegerBit;
    switch (which % 4) {
        case 0: return core::Pack({negative, 0, kIntegerBit | fraction});  // a pseudo-denormal
        case 1: return core::Pack({negative, static_cast<std::uint16_t>(1 + exponent % (kMaxExponent - 1)), fraction});  // unnormal
        case 2: return core::Pack({negative, kMaxExponent, 0});  // a pseudo-infinity
        default: return core::Pack({negative, kMaxExponent, fraction | 1});  // a pseudo-NaN
    }
}

// An operand, weighted toward the interesting values.
inline core::ExtendedBits Operand(Input& in) {
    constexpr unsigned kOne = core::extended_layout::kBias;
    const std::uint8_t kind = in.Byte();
    const bool negative = (kind & 0x80) != 0;
    const std::uint64_t significand = Significand(in);
    const unsigned offset = in.Byte();
    const int delta = static_cast<int>(in.Byte() % 9) - 4;
    switch (kind & 0x0F) {
        case 0: return Canonical(negative, 0, significand);                     // subnormal or zero
        case 1: return Canonical(negative, 1 + offset % 64, significand);       // smallest normals
        case 2: return Canonical(negative, 0x7FFE - offset % 64, significand);  // largest
        case 3: return Canonical(negative, kOne + static_cast<unsigned>(delta), significand);  // near 1
        case 4: return Canonical(negative, kOne + 1023 + static_cast<unsigned>(delta), significand);  // the double's top
        case 5: return Canonical(negative, kOne - 1022 - offset % 70, significand);  // the double's subnormals
        case 6: return Canonical(negative, 0, 0);                                    // a zero
        case 7: {  // 2^1024 - 2^970 and its neighbours: the double's overflow threshold
            const std::uint64_t threshold = 0xFFFFFFFFFFFFFC00;
            return Canonical(negative, kOne + 1023, threshold + static_cast<std::uint64_t>(delta));
        }
        case 8: return hw::ToBits(static_cast<long double>(std::bit_cast<double>(significand)));  // a double, widened
        case 9: return hw::ToBits(static_cast<long double>(static_cast<std::int8_t>(offset)));  // a small integer
        case 10: return Canonical(negative, kOne + offset % 64, significand);  // integers and halves
        case 11: return Canonical(negative, core::extended_layout::kMaxExponent, 0);  // an infinity
        case 12: return Nan(negative, (kind & 0x40) != 0, significand);               // any NaN
        case 13: return Nan(negative, (kind & 0x40) != 0, offset % 4);  // a few payloads, the indefinite NaN's among them
        case 14: return NonCanonical(negative, offset, significand, static_cast<unsigned>(in.Word(2)));
        default: return Canonical(negative, static_cast<unsigned>(in.Word(2)), significand);  // any exponent
    }
}

inline std::string Hex(const core::ExtendedBits& bits) {
    std::string text;
    char byte[3];
    for (std::size_t i = bits.size(); i-- > 0;) {
        std::snprintf(byte, sizeof byte, "%02x", bits[i]);
        text += byte;
    }
    return text;
}

enum class Operation {
    kSum,
    kDifference,
    kProduct,
    kQuotient,
    kCompoundAssignments,
    kNegationAndMagnitude,
    kComparison,
    kTruncation,
    kToDouble,
    kWidening,
    kScale,
    kScaledLog2,
    kExp2Minus1,
    kChain,
};
inline constexpr int kOperations = static_cast<int>(Operation::kChain) + 1;

inline const char* Name(Operation operation) {
    static const char* const kNames[kOperations] = {
        "Sum",     "Difference", "Product", "Quotient", "CompoundAssignments", "NegationAndMagnitude", "Comparison",
        "Truncation", "ToDouble", "Widening", "Scale", "ScaledLog2", "Exp2Minus1", "Chain"};
    return kNames[static_cast<int>(operation)];
}

// How often an elementary step differs from the unit's at all.
struct StepCount {
    std::uint64_t calls = 0;
    std::uint64_t differing = 0;
};

class Differential {
public:
    // Runs one operation on operands read from `in` through both types; the
    // first difference, described with its operands, or nothing.
    std::string Run(Operation operation, Input& in);

    StepCount log2Steps;  // y * log2(x)
    StepCount exp2Steps;  // 2^f - 1

private:
    void Same(const core::ExtendedBits& software, const core::ExtendedBits& hardware, const std::string& what) {
        if (software != hardware && difference_.empty()) difference_ = what + ": software " + Hex(software) + ", x87 " + Hex(hardware);
    }
    void Same(sw::Extended software, hw::Extended hardware, const std::string& what) {
        Same(sw::ToBits(software), hw::ToBits(hardware), what);
    }
    template <class T>
    void SameValue(T software, T hardware, const std::string& what) {
        if (software != hardware && difference_.empty())
            difference_ = what + ": software " + std::to_string(software) + ", x87 " + std::to_string(hardware);
    }
    // Bit for bit where `exact`, else within one unit in the last place.
    void WithinOneUnit(StepCount& step, bool exact, sw::Extended software, hw::Extended hardware, const std::string& what) {
        if (exact) return Same(software, hardware, what);
        const core::ExtendedBits s = sw::ToBits(software);
        const core::ExtendedBits h = hw::ToBits(hardware);
        const core::ExtendedPlace distance = core::PlaceOnLine(core::Unpack(s)) - core::PlaceOnLine(core::Unpack(h));
        const bool nan = sw::IsNan(software) || hw::IsNan(hardware);
        if ((nan || distance < -1 || distance > 1) && difference_.empty())
            difference_ = what + ": software " + Hex(s) + ", x87 " + Hex(h) + ", more than one unit apart";
        ++step.calls;
        if (distance != 0) ++step.differing;
    }

    std::string difference_;
};

inline std::string Differential::Run(Operation operation, Input& in) {
    difference_.clear();
    const core::ExtendedBits aBits = Operand(in);
    const core::ExtendedBits bBits = Operand(in);
    const bool canonicalA = core::IsCanonical(core::Unpack(aBits));
    const sw::Extended a = sw::FromBits(aBits);
    const sw::Extended b = sw::FromBits(bBits);
    const hw::Extended x = hw::FromBits(aBits);
    const hw::Extended y = hw::FromBits(bBits);
    const std::string operands = Hex(aBits) + ", " + Hex(bBits);

    switch (operation) {
        case Operation::kSum: Same(a + b, x + y, "sum " + operands); break;
        case Operation::kDifference: Same(a - b, x - y, "difference " + operands); break;
        case Operation::kProduct: Same(a * b, x * y, "product " + operands); break;
        case Operation::kQuotient: Same(a / b, x / y, "quotient " + operands); break;  // by zero too
        case Operation::kCompoundAssignments: {  // as the digit routines use them
            sw::Extended s = a;
            hw::Extended h = x;
            s *= 10, h *= 10;
            Same(s, h, "*= 10 of " + operands);
            s = a, h = x;
            s /= 10, h /= 10;
            Same(s, h, "/= 10 of " + operands);
            s = a, h = x;
            s += b, h += y;
            s -= a, h -= x;
            Same(s, h, "+= then -= " + operands);
            // The compiler makes -1 * x a negation, which leaves a NaN as it is.
            if (canonicalA && !hw::IsNan(x)) Same(-1 * a, -1 * x, "-1 * " + operands);
            break;
        }
        case Operation::kNegationAndMagnitude:
            if (!canonicalA) break;
            Same(sw::ToBits(a), aBits, "bits read and written back of " + operands);
            Same(-a, -x, "negation of " + operands);
            Same(sw::Abs(a), hw::Abs(x), "magnitude of " + operands);
            break;
        case Operation::kComparison: {
            const std::string what = "comparison of " + operands;
            SameValue(a == b, x == y, what + " ==");
            SameValue(a != b, x != y, what + " !=");
            SameValue(a < b, x < y, what + " <");
            SameValue(a <= b, x <= y, what + " <=");
            SameValue(a > b, x > y, what + " >");
            SameValue(a >= b, x >= y, what + " >=");
            SameValue(sw::IsInf(a), hw::IsInf(x), what + " IsInf of the first");
            SameValue(sw::IsNan(a), hw::IsNan(x), what + " IsNan of the first");
            SameValue(sw::IsFinite(a), hw::IsFinite(x), what + " IsFinite of the first");
            if (canonicalA) SameValue(sw::SignBit(a), hw::SignBit(x), what + " SignBit of the first");
            // Results may be infinite or NaN: classify them.
            const sw::Extended s = a * b;
            const hw::Extended h = x * y;
            SameValue(sw::IsInf(s), hw::IsInf(h), what + " IsInf of the product");
            SameValue(sw::IsNan(s / b), hw::IsNan(h / y), what + " IsNan of a quotient");
            SameValue(sw::IsFinite(s), hw::IsFinite(h), what + " IsFinite of the product");
            SameValue(sw::SignBit(s), hw::SignBit(h), what + " SignBit of the product");
            break;
        }
        case Operation::kTruncation:
            Same(sw::Trunc(a), hw::Trunc(x), "Trunc of " + operands);
            Same(sw::Floor(a), hw::Floor(x), "Floor of " + operands);
            SameValue(sw::TruncToInt64(a), hw::TruncToInt64(x), "TruncToInt64 of " + operands);
            SameValue(sw::TruncToInt64(a), hw::extended_detail::TruncToInt64(x, false),
                      "TruncToInt64 (without fisttp) of " + operands);
            if (hw::Abs(x) < 0x1p31L) {  // ToCount's domain: whole values within the 32-bit range
                SameValue(sw::ToCount(sw::Trunc(a)), hw::ToCount(hw::Trunc(x)), "ToCount of the whole part of " + operands);
            }
            break;
        case Operation::kToDouble:
            SameValue(std::bit_cast<std::uint64_t>(sw::ToDouble(a)), std::bit_cast<std::uint64_t>(hw::ToDouble(x)),
                      "ToDouble of " + operands);
            break;
        case Operation::kWidening: {  // from integers and doubles, exactly
            const std::uint64_t word = in.Word(8);
            const auto count = static_cast<std::int32_t>(word);
            const auto wide = static_cast<std::int64_t>(word);
            Same(sw::Extended(count), static_cast<hw::Extended>(count), "from Count " + std::to_string(count));
            Same(sw::Extended(wide), static_cast<hw::Extended>(wide), "from int64 " + std::to_string(wide));
            Same(sw::Extended(word), static_cast<hw::Extended>(word), "from uint64 " + std::to_string(word));
            const double d = std::bit_cast<double>(word);  // NaNs and infinities too
            Same(sw::Extended(d), static_cast<hw::Extended>(d), "from double " + std::to_string(word));
            break;
        }
        case Operation::kScale: {  // g * 2^k over the clamped range of k
            const int k = static_cast<int>(in.Word(2) % 65537) - 32768;
            Same(sw::Scale(a, k), hw::Scale(x, k), "Scale of " + operands + " by " + std::to_string(k));
            break;
        }
        case Operation::kScaledLog2: {  // y * log2(x); in Power y is ln 2 and x > 0
            const std::uint8_t choice = in.Byte();
            const bool lnTwo = (choice & 1) != 0;
            const bool magnitude = canonicalA && (choice & 2) != 0;
            const sw::Extended sFactor = lnTwo ? sw::ExtendedFromFields(false, 0x3FFE, 0xB17217F7D1CF79AC) : b;
            const hw::Extended hFactor = lnTwo ? hw::ExtendedFromFields(false, 0x3FFE, 0xB17217F7D1CF79AC) : y;
            const sw::Extended sArgument = magnitude ? sw::Abs(a) : a;
            const hw::Extended hArgument = magnitude ? hw::Abs(x) : x;
            const bool computed = hw::IsFinite(hArgument) && hw::IsFinite(hFactor) && hArgument > 0 && hArgument != 1 &&
                                  hFactor != 0;
            WithinOneUnit(log2Steps, !computed, sw::ScaledLog2(sFactor, sArgument), hw::ScaledLog2(hFactor, hArgument),
                          "y*log2(x) of " + Hex(hw::ToBits(hFactor)) + ", " + Hex(hw::ToBits(hArgument)));
            break;
        }
        case Operation::kExp2Minus1: {  // 2^f - 1 for 0 <= f < 1, and the special operands
            const bool fraction = canonicalA && hw::IsFinite(x);
            const sw::Extended g = fraction ? sw::Abs(a) - sw::Floor(sw::Abs(a)) : a;
            const hw::Extended f = fraction ? hw::Abs(x) - hw::Floor(hw::Abs(x)) : x;
            if (fraction) Same(g, f, "fraction of " + operands);
            const bool computed = hw::IsFinite(f) && f != 0;
            WithinOneUnit(exp2Steps, !computed, sw::Exp2Minus1(g), hw::Exp2Minus1(f), "2^f-1 of " + Hex(hw::ToBits(f)));
            break;
        }
        case Operation::kChain: {  // as the digit routines and Power form it
            sw::Extended s = a;
            hw::Extended h = x;
            for (int i = 0; i < 4; ++i) {
                s = s * 10 + b, h = h * 10 + y;
                s = s / b - a, h = h / y - x;
            }
            Same(s, h, "chain of " + operands);
            break;
        }
    }
    return difference_;
}

}  // namespace extended_differential
