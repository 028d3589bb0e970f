// The software extended type against the x87 unit, bit for bit: every
// operation the core does with extended values, on canonical finite operands
// (the integer bit set exactly when the exponent field is non-zero) and on
// doubles, weighted toward subnormals, the extremes, the neighbours of the
// overflow thresholds and of rounding ties. The two elementary steps of Power
// may differ from the unit's in the last bit; how often they differ at all is
// counted and printed at the end of a run.
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/extended_hardware.h"
#include "core/extended_software.h"
#include "fuzz_support.h"

namespace {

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

core::ExtendedBits Bits(bool negative, unsigned biased, std::uint64_t significand) {
    biased &= 0x7FFF;
    if (biased == 0x7FFF) biased = 0x7FFE;  // no infinities or NaNs as operands
    significand = biased != 0 ? significand | (std::uint64_t{1} << 63) : significand & ~(std::uint64_t{1} << 63);
    core::ExtendedBits bits{};
    for (int i = 0; i < 8; ++i) bits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(significand >> (8 * i));
    const unsigned signExponent = (negative ? 0x8000u : 0u) | biased;
    bits[8] = static_cast<std::uint8_t>(signExponent);
    bits[9] = static_cast<std::uint8_t>(signExponent >> 8);
    return bits;
}

// A significand near a rounding boundary: low bits all zero or all one, a tie
// for the double (the 11 bits below it exactly a half), or random.
std::uint64_t Significand(Input& in) {
    const std::uint8_t kind = in.Byte();
    const std::uint64_t random = in.Word(8);
    const unsigned width = kind % 64;
    const std::uint64_t low = (std::uint64_t{1} << width) - 1;
    switch ((kind >> 6) & 3) {
        case 0: return random & ~low;          // trailing zeros
        case 1: return random | low;           // trailing ones
        case 2: return (random & ~std::uint64_t{0x7FF}) | 0x400 | (kind & 1);  // a double's tie, or just above
        default: return random;
    }
}

// A canonical finite operand, weighted toward the interesting exponents.
core::ExtendedBits Operand(Input& in) {
    const std::uint8_t kind = in.Byte();
    const bool negative = (kind & 0x80) != 0;
    const std::uint64_t significand = Significand(in);
    const unsigned offset = in.Byte();
    const int delta = static_cast<int>(in.Byte() % 9) - 4;
    switch (kind & 0x0F) {
        case 0: return Bits(negative, 0, significand);                     // subnormal or zero
        case 1: return Bits(negative, 1 + offset % 64, significand);       // smallest normals
        case 2: return Bits(negative, 0x7FFE - offset % 64, significand);  // largest
        case 3: return Bits(negative, 0x3FFF + static_cast<unsigned>(delta), significand);  // near 1
        case 4: return Bits(negative, 0x3FFF + 1023 + static_cast<unsigned>(delta), significand);  // the double's top
        case 5: return Bits(negative, 0x3FFF - 1022 - offset % 70, significand);  // the double's subnormals
        case 6: return Bits(negative, 0, 0);                                       // a zero
        case 7: {  // 2^1024 - 2^970 and its neighbours: the double's overflow threshold
            const std::uint64_t threshold = 0xFFFFFFFFFFFFFC00;
            return Bits(negative, 0x3FFF + 1023, threshold + static_cast<std::uint64_t>(delta));
        }
        case 8: {  // a double, widened
            const double value = std::bit_cast<double>(in.Word(8));
            return hw::ToBits(value != value || value - value != 0 ? 1.5 : value);
        }
        case 9: return hw::ToBits(static_cast<long double>(static_cast<std::int8_t>(offset)));  // a small integer
        case 10: return Bits(negative, 0x3FFF + offset % 64, significand);  // integers and halves
        default: return Bits(negative, static_cast<unsigned>(in.Word(2)), significand);
    }
}

std::string Hex(const core::ExtendedBits& bits) {
    std::string text;
    char byte[3];
    for (int i = 9; i >= 0; --i) {
        std::snprintf(byte, sizeof byte, "%02x", bits[static_cast<std::size_t>(i)]);
        text += byte;
    }
    return text;
}

void Same(const core::ExtendedBits& software, const core::ExtendedBits& hardware, const std::string& what) {
    fuzz::Check(software == hardware, what + ": software " + Hex(software) + ", x87 " + Hex(hardware));
}
void Same(sw::Extended software, hw::Extended hardware, const std::string& what) {
    Same(sw::ToBits(software), hw::ToBits(hardware), what);
}
template <class T>
void SameValue(T software, T hardware, const std::string& what) {
    fuzz::Check(software == hardware, what + ": software " + std::to_string(software) + ", x87 " +
                                          std::to_string(hardware));
}

// Distance in units of the last place, along the ordered line of values.
__extension__ typedef __int128 Int128;
Int128 Position(const core::ExtendedBits& bits) {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) significand = (significand << 8) | bits[static_cast<std::size_t>(i)];
    const unsigned signExponent = bits[8] | (static_cast<unsigned>(bits[9]) << 8);
    const Int128 magnitude = (static_cast<Int128>(signExponent & 0x7FFF) << 63) + (significand & ~(std::uint64_t{1} << 63));
    return (signExponent & 0x8000) != 0 ? -magnitude : magnitude;
}

// How often the elementary steps differ from the unit's (in the last bit).
struct StepCount {
    const char* name;
    std::atomic<std::uint64_t> calls{0};
    std::atomic<std::uint64_t> differing{0};
};
StepCount gLog2Steps{"y*log2(x)"};
StepCount gExp2Steps{"2^f-1"};

void Report() {
    for (const StepCount* step : {&gLog2Steps, &gExp2Steps})
        std::fprintf(stderr, "ELEMENTARY STEP %s: %llu calls, %llu differ from the x87 by one unit in the last place\n",
                     step->name, static_cast<unsigned long long>(step->calls.load()),
                     static_cast<unsigned long long>(step->differing.load()));
}

void WithinOneUnit(StepCount& step, sw::Extended software, hw::Extended hardware, const std::string& what) {
    const core::ExtendedBits s = sw::ToBits(software);
    const core::ExtendedBits h = hw::ToBits(hardware);
    const Int128 distance = Position(s) - Position(h);
    fuzz::Check(distance >= -1 && distance <= 1, what + ": software " + Hex(s) + ", x87 " + Hex(h));
    ++step.calls;
    if (distance != 0) ++step.differing;
    if ((step.calls & (step.calls - 1)) == 0 && step.calls >= 1024) Report();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool reported = (std::atexit(Report), true);
    (void)reported;
    Input in(data, size);
    const std::uint8_t operation = in.Byte();
    const core::ExtendedBits aBits = Operand(in);
    const core::ExtendedBits bBits = Operand(in);
    const sw::Extended a = sw::FromBits(aBits);
    const sw::Extended b = sw::FromBits(bBits);
    const hw::Extended x = hw::FromBits(aBits);
    const hw::Extended y = hw::FromBits(bBits);
    const std::string operands = Hex(aBits) + ", " + Hex(bBits);
    Same(sw::ToBits(a), aBits, "bits read and written back");

    switch (operation % 16) {
        case 0: Same(a + b, x + y, "sum " + operands); break;
        case 1: Same(a - b, x - y, "difference " + operands); break;
        case 2: Same(a * b, x * y, "product " + operands); break;
        case 3: Same(a / b, x / y, "quotient " + operands); break;  // by zero too: infinity or the default NaN
        case 4: {  // the compound assignments the digit routines use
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
            Same(-1 * a, -1 * x, "-1 * " + operands);
            break;
        }
        case 5:
            Same(-a, -x, "negation of " + operands);
            Same(sw::Abs(a), hw::Abs(x), "magnitude of " + operands);
            break;
        case 6: {
            const std::string what = "comparison of " + operands;
            SameValue(a == b, x == y, what + " ==");
            SameValue(a != b, x != y, what + " !=");
            SameValue(a < b, x < y, what + " <");
            SameValue(a <= b, x <= y, what + " <=");
            SameValue(a > b, x > y, what + " >");
            SameValue(a >= b, x >= y, what + " >=");
            // Results may be infinite: classify them.
            const sw::Extended s = a * b;
            const hw::Extended h = x * y;
            SameValue(sw::IsInf(s), hw::IsInf(h), what + " IsInf of the product");
            SameValue(sw::IsNan(s / b), hw::IsNan(h / y), what + " IsNan of a quotient");
            SameValue(sw::IsFinite(s), hw::IsFinite(h), what + " IsFinite of the product");
            SameValue(sw::SignBit(s), hw::SignBit(h), what + " SignBit of the product");
            break;
        }
        case 7:
            Same(sw::Trunc(a), hw::Trunc(x), "Trunc of " + operands);
            Same(sw::Floor(a), hw::Floor(x), "Floor of " + operands);
            if (hw::Abs(x) < 0x1p63L) SameValue(sw::TruncToInt64(a), hw::TruncToInt64(x), "TruncToInt64 of " + operands);
            if (hw::Abs(x) < 0x1p31L) {
                const hw::Extended whole = hw::Trunc(x);
                SameValue(sw::ToCount(sw::Trunc(a)), hw::ToCount(whole), "ToCount of the whole part of " + operands);
            }
            break;
        case 8: {
            const double s = sw::ToDouble(a);
            const double h = hw::ToDouble(x);
            SameValue(std::bit_cast<std::uint64_t>(s), std::bit_cast<std::uint64_t>(h), "ToDouble of " + operands);
            break;
        }
        case 9: {  // from integers and doubles, exactly
            const std::uint64_t word = in.Word(8);
            const auto count = static_cast<std::int32_t>(word);
            const auto wide = static_cast<std::int64_t>(word);
            Same(sw::Extended(count), static_cast<hw::Extended>(count), "from Count " + std::to_string(count));
            Same(sw::Extended(wide), static_cast<hw::Extended>(wide), "from int64 " + std::to_string(wide));
            Same(sw::Extended(word), static_cast<hw::Extended>(word), "from uint64 " + std::to_string(word));
            const double d = std::bit_cast<double>(word);
            if (d == d) Same(sw::Extended(d), static_cast<hw::Extended>(d), "from double " + std::to_string(word));
            break;
        }
        case 10: {  // g * 2^k over the clamped range of k
            const int k = static_cast<int>(in.Word(2) % 65537) - 32768;
            Same(sw::Scale(a, k), hw::Scale(x, k), "Scale of " + operands + " by " + std::to_string(k));
            break;
        }
        case 11: {  // y * log2(x), x > 0; y is ln 2 in Power
            if (x == 0) break;
            const bool lnTwo = (in.Byte() & 1) != 0;
            const sw::Extended factor = lnTwo ? sw::ExtendedFromFields(false, 0x3FFE, 0xB17217F7D1CF79AC) : b;
            const hw::Extended hwFactor = lnTwo ? hw::ExtendedFromFields(false, 0x3FFE, 0xB17217F7D1CF79AC) : y;
            WithinOneUnit(gLog2Steps, sw::ScaledLog2(factor, sw::Abs(a)), hw::ScaledLog2(hwFactor, hw::Abs(x)),
                          "y*log2(x) of " + operands);
            break;
        }
        case 12: {  // 2^f - 1 for 0 <= f < 1
            const hw::Extended f = hw::Abs(x) - hw::Floor(hw::Abs(x));
            const sw::Extended g = sw::Abs(a) - sw::Floor(sw::Abs(a));
            Same(g, f, "fraction of " + operands);
            WithinOneUnit(gExp2Steps, sw::Exp2Minus1(g), hw::Exp2Minus1(f), "2^f-1 of " + Hex(hw::ToBits(f)));
            break;
        }
        default: {  // a chain as the digit routines and Power form it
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
    return 0;
}
