// Whatever is typed, every entry point ends in a text or in one of the defined
// errors with its exact message: never a crash, a hang or undefined behaviour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/aux_calculator.h"
#include "core/savings.h"
#include "float_bits.h"
#include "recording_output.h"

namespace {

using namespace core;
using namespace std::string_literals;

// Feeds malformed, huge and random texts to the number readers and to both calculators. A call
// passes if it returns or if it raises an Exception that IsDefinedError accepts; another exception
// type is not caught here, so gtest reports it as a failure. The listed texts go in one at a time,
// while seeded random texts cover mixtures nobody would list. Where the host has the 80-bit long
// double, a last test also compares the values StrToFloat reads with those of strtold, bit by bit.
const FormatSettings kSlovak{",", "\u00a0"};

// The message of any error the core may raise for the given input text.
bool IsDefinedError(const Exception& e, const std::string& text) {
    const std::string& m = e.Message();
    // A conversion error must quote the typed text whole. The comparison is on std::string, so it
    // covers all of a text of a million characters and does not stop at an embedded zero byte.
    if (dynamic_cast<const EConvertError*>(&e))
        return m == "\"" + text + "\" is an invalid float" || m == "\"" + text + "\" is an invalid integer";
    // For the other errors just the message is compared, not which error type carries it.
    return m == "Floating point overflow" || m == "Division by zero" || m == "Invalid floating point operation" ||
           m == "Invalid argument";
}

// The s suffix keeps embedded zero bytes; a plain literal would end at the first one. The
// exponents sit at the edges of 32-bit integers: 2147483647 is the largest signed value,
// -2147483648 cannot be negated in that type, and 4294967296 is 2^32, which would wrap to 0.
std::vector<std::string> HostileTexts() {
    return {
        "",
        "\0"s,
        "1\0"s + std::string(300, '9'),
        std::string(1 << 20, '7'),
        std::string(1 << 20, ' ') + "1",
        "1e" + std::string(1 << 20, '9'),
        "1e9999999999",
        "1e-9999999999",
        "1e2147483647",
        "1e-2147483648",
        "1e4294967296",
        "$" + std::string(1000, 'F'),
        "\xff\xfe\xfd",
        "\xc3\x28",  // broken UTF-8
        "１２３",
        "😀",
        "-",
        "%",
        "%s%n%x",
        "0x",
        "٫",
        std::string(255, '0') + "1",
    };
}

TEST(HostileInput, NumberReadersRaiseOnlyDefinedErrors) {
    for (const std::string& text : HostileTexts()) {
        // Some texts are a million characters long, so the trace and the quoted message are cut
        // short.
        SCOPED_TRACE(text.substr(0, 40));
        try {
            (void)StrToFloat(text, kSlovak);
        } catch (const Exception& e) {
            EXPECT_TRUE(IsDefinedError(e, text)) << e.Message().substr(0, 80);
        }
        try {
            (void)StrToInt(text);
        } catch (const Exception& e) {
            EXPECT_TRUE(IsDefinedError(e, text)) << e.Message().substr(0, 80);
        }
    }
}

TEST(HostileInput, CalculatorsRaiseOnlyDefinedErrors) {
    const std::vector<std::string> texts = HostileTexts();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        testing_support::RecordingOutput output;
        // One field at a time gets the hostile text while the other three keep usable values, so a
        // bad later field is reached instead of being hidden by an earlier error.
        for (int field = 0; field < 4; ++field) {
            std::string inputs[4] = {"113,4", "1", "polrok", "60"};
            inputs[field] = text;
            try {
                ComputeSavings({inputs[0], inputs[1], inputs[2], inputs[3]}, kSlovak, output);
            } catch (const Exception& e) {
                EXPECT_TRUE(IsDefinedError(e, text)) << "field " << field << ": " << e.Message().substr(0, 80);
            }
        }
        for (int field = 0; field < 4; ++field) {
            std::string inputs[4] = {"2", "3", "^", "1,000"};
            inputs[field] = text;
            try {
                (void)ComputeAux({inputs[0], inputs[1], inputs[2], inputs[3]}, kSlovak);
            } catch (const Exception& e) {
                EXPECT_TRUE(IsDefinedError(e, text)) << "field " << field << ": " << e.Message().substr(0, 80);
            }
        }
    }
}

// Seeded random texts over the bytes that matter to numbers.
TEST(HostileInput, RandomNumberLikeTexts) {
    // The output of mt19937 is laid down by the standard, and the remainder is used instead of a
    // library distribution, whose results may differ between implementations. The same texts
    // therefore come up on every platform.
    std::mt19937 random(20261215);
    // The bytes c2 a0 in that order are the UTF-8 form of the no-break space, the thousands
    // separator in kSlovak; apart or reversed they are broken UTF-8.
    const std::string alphabet = "0123456789,.+-eE $xX&%\t\0\xa0\xc2"s;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        try {
            (void)StoreNumber(StrToFloat(text, kSlovak));
        } catch (const Exception& e) {
            // ASSERT ends the test at the first bad text instead of repeating the failure for
            // thousands of rounds.
            ASSERT_TRUE(IsDefinedError(e, text)) << e.Message();
        }
        try {
            (void)StrToInt(text);
        } catch (const Exception& e) {
            ASSERT_TRUE(IsDefinedError(e, text)) << e.Message();
        }
    }
}

#if SPORENIE_HOST_HAS_X87_LONG_DOUBLE
// For up to 19 significant digits and a scale of at most 27 the reader is
// correctly rounded, so it must agree with the C library, where its `long
// double` is the 80-bit format.
TEST(StrToFloatOracle, AgreesWithCorrectlyRoundedStrtold) {
    std::mt19937_64 random(4930);
    // strtold follows the C locale, where the decimal separator is a point, so the reader is given
    // the same one.
    const FormatSettings point{".", ","};
    for (int round = 0; round < 20000; ++round) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string mantissa;
        for (int i = 0; i < digits; ++i) mantissa += static_cast<char>('0' + random() % 10);
        // From none to all of the digits go after the point, so texts such as "123.e4" and
        // ".123e4" occur too.
        const int fractionDigits = static_cast<int>(random() % (digits + 1));
        const int scale = static_cast<int>(random() % 55) - 27;  // the decimal scale e - q
        // The value is the digits times 10^scale wherever the point stands. With digits 1234, two
        // of them after the point and a scale of 5, the exponent is 7: 12.34e7 equals 1234 * 10^5.
        // Nineteen digits and 10^27 both fit a 64-bit significand exactly, so one rounding can be
        // enough.
        const int exponent = scale + fractionDigits;
        const std::string sign = random() % 2 ? "-" : "";
        const std::string text = sign + mantissa.substr(0, static_cast<std::size_t>(digits - fractionDigits)) + "." +
                                 mantissa.substr(static_cast<std::size_t>(digits - fractionDigits)) + "e" +
                                 std::to_string(exponent);
        const core::ExtendedBits expected = testing_support::HostBits(std::strtold(text.c_str(), nullptr));
        // Comparing bits also tells -0 from 0, which happens when the digits are all zeros.
        ASSERT_EQ(core::ToBits(StrToFloat(text, point)), expected) << text;
    }
}
#endif

}  // namespace
