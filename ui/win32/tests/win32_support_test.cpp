// The pieces under the Windows window: text conversion, the locale query, the
// arithmetic rules and the dialogs' caption.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "form/tform1.h"
#include "win32/arithmetic_rules.h"
#include "win32/locale_settings.h"
#include "win32/message_boxes.h"
#include "win32/utf.h"

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// Table rows print as their names in test listings.
template <class Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

struct TextCase {
    const char* name;
    std::string utf8;
    std::wstring utf16;
};

const TextCase kTexts[] = {
    {"empty", "", L""},
    {"ascii", "113,4", L"113,4"},
    {"slovak_letters", "\u0161tvr\u0165rok \u00FAroky", L"\u0161tvr\u0165rok \u00FAroky"},
    {"euro_and_no_break_space", "1\u00A0000 \u20AC", L"1\u00A0000 \u20AC"},
    // A character beyond the basic plane is a surrogate pair in UTF-16.
    {"beyond_basic_plane", "\U0001F600x", L"\xD83D\xDE00x"},
    {"embedded_nul", "a\0b"s, L"a\0b"s},
    {"line_breaks", "a\r\nb\rc", L"a\r\nb\rc"},
};

class TextConversion : public testing::TestWithParam<TextCase> {};

TEST_P(TextConversion, CrossesExactlyBothWays) {
    const TextCase& c = GetParam();
    EXPECT_EQ(win32::Utf8ToWide(c.utf8), c.utf16);
    EXPECT_EQ(win32::WideToUtf8(c.utf16), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextConversion, testing::ValuesIn(kTexts),
                         [](const auto& row) { return std::string(row.param.name); });

struct AnsiCase {
    const char* name;
    UINT codePage;
    const char* ansi;
    std::string utf8;
};

const AnsiCase kAnsiCharacters[] = {
    {"comma", 1250, ",", ","},
    {"point", 1252, ".", "."},
    // The Slovak digit-grouping symbol: a no-break space, one byte in the ANSI code page.
    {"no_break_space_cp1250", 1250, "\xA0", "\u00A0"},
    {"euro_cp1250", 1250, "\x80", "\u20AC"},
    {"same_byte_differs_by_code_page_cp1250", 1250, "\xE8", "\u010D"},
    {"same_byte_differs_by_code_page_cp1252", 1252, "\xE8", "\u00E8"},
    {"only_the_first_character", 1250, "\xA0x", "\u00A0"},
    {"double_byte_character_cp932", 932, "\x82\xA0", "\u3042"},
    {"empty_item_gives_its_nul", 1252, "", "\0"s},
    {"lone_lead_byte_cp932", 932, "\x82", ""},
};

class FirstAnsiCharacter : public testing::TestWithParam<AnsiCase> {};

TEST_P(FirstAnsiCharacter, BecomesUtf8) {
    const AnsiCase& c = GetParam();
    EXPECT_EQ(win32::FirstAnsiCharacterAsUtf8(c.ansi, c.codePage), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(CodePages, FirstAnsiCharacter, testing::ValuesIn(kAnsiCharacters),
                         [](const auto& row) { return std::string(row.param.name); });

// The ANSI query must give the same character as the wide query of the same item,
// wherever the ANSI code page can hold it.
TEST(LocaleSettings, AgreeWithTheWideQuery) {
    const core::FormatSettings settings = win32::ReadLocaleSettings();
    const struct {
        LCTYPE item;
        const std::string& separator;
    } items[] = {{LOCALE_SDECIMAL, settings.decimalSeparator}, {LOCALE_STHOUSAND, settings.thousandSeparator}};
    for (const auto& [item, separator] : items) {
        SCOPED_TRACE(item);
        wchar_t wide[16] = {};
        ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, item, wide, 16), 0);
        EXPECT_EQ(separator, win32::WideToUtf8(std::wstring_view(wide, 1)));
    }
}

struct UserLocaleCase {
    const char* name;  // as the test entry that runs the row sets it for Wine: LC_ALL=<name>.UTF-8
    const wchar_t* localeName;
    std::string decimalSeparator;
    std::string thousandSeparator;
};

// Each row runs in a test entry of its own under that user locale; elsewhere it is skipped.
const UserLocaleCase kUserLocales[] = {
    {"en_US", L"en-US", ".", ","},
    // A no-break space, byte A0 in the ANSI code page 1250.
    {"sk_SK", L"sk-SK", ",", "\u00A0"},
    // A right single quotation mark, byte 92 in the ANSI code page 1252.
    {"de_CH", L"de-CH", ".", "\u2019"},
};

class UserLocale : public testing::TestWithParam<UserLocaleCase> {};

TEST_P(UserLocale, GivesItsSeparatorsAsUtf8) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    if (std::wstring_view(name) != GetParam().localeName) GTEST_SKIP() << "another user locale";
    const core::FormatSettings settings = win32::ReadLocaleSettings();
    EXPECT_EQ(settings.decimalSeparator, GetParam().decimalSeparator);
    EXPECT_EQ(settings.thousandSeparator, GetParam().thousandSeparator);
}

INSTANTIATE_TEST_SUITE_P(UserLocales, UserLocale, testing::ValuesIn(kUserLocales),
                         [](const auto& row) { return std::string(row.param.name); });

std::uint32_t Mxcsr() {
    std::uint32_t mxcsr;
    __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
    return mxcsr;
}

// Two probes of the x87 rules: 1 + 2^-60 keeps its low bit only with a 64-bit
// significand; 1 + 2^-70 stays 1 when rounding to nearest, but not upwards.
struct X87Probes {
    bool keepsBit60;
    bool keepsBit70;
    bool operator==(const X87Probes&) const = default;
};

void PrintTo(const X87Probes& probes, std::ostream* os) {
    *os << "{keeps 2^-60: " << probes.keepsBit60 << ", keeps 2^-70: " << probes.keepsBit70 << "}";
}

X87Probes ProbeX87() {
    volatile long double one = 1.0L;
    volatile long double bit60 = 0x1p-60L;
    volatile long double bit70 = 0x1p-70L;
    const long double sum60 = one + bit60;
    const long double sum70 = one + bit70;
    return {sum60 != one, sum70 != one};
}

struct ControlWordCase {
    const char* name;
    std::uint16_t controlWord;
    X87Probes probes;
};

// The probes tell the control words apart, so that they can prove the rules below.
const ControlWordCase kControlWords[] = {
    {"extended_to_nearest", 0x037F, {true, false}},
    {"double_to_nearest", 0x027F, {false, false}},
    {"extended_upwards", 0x0B7F, {true, true}},
};

class X87Probe : public testing::TestWithParam<ControlWordCase> {
protected:
    void TearDown() override { win32::SetArithmeticRules(); }
};

TEST_P(X87Probe, SeesPrecisionAndRounding) {
    win32::SetX87ControlWord(GetParam().controlWord);
    ASSERT_EQ(win32::X87ControlWord(), GetParam().controlWord);
    EXPECT_EQ(ProbeX87(), GetParam().probes);
}

INSTANTIATE_TEST_SUITE_P(ControlWords, X87Probe, testing::ValuesIn(kControlWords),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ArithmeticRules, PutExtendedPrecisionAndRoundingToNearestInForce) {
    constexpr std::uint16_t kDoublePrecisionUpwards = 0x0A7F;
    constexpr std::uint32_t kMxcsrStatusFlags = 0x3F;
    win32::SetX87ControlWord(kDoublePrecisionUpwards);

    win32::SetArithmeticRules();

    EXPECT_EQ(win32::X87ControlWord(), 0x037F);
    EXPECT_EQ(ProbeX87(), (X87Probes{true, false}));
    EXPECT_EQ(Mxcsr() & ~kMxcsrStatusFlags, 0x1F80u);
}

struct TitleCase {
    const char* name;
    const char* path;
    const char* title;
};

const TitleCase kTitles[] = {
    {"backslashes", "C:\\Program Files\\Sporenie\\sporenie.exe", "sporenie"},
    {"forward_slashes", "C:/apps/calc.exe", "calc"},
    {"dot_inside_the_name", "D:\\nastroje\\my.calc.exe", "my.calc"},
    {"dot_only_in_a_directory", "C:\\v1.2\\sporenie", "sporenie"},
    {"extended_length_prefix", "\\\\?\\C:\\x\\sporenie.exe", "sporenie"},
};

class WindowsApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(WindowsApplicationTitle, DropsDirectoryAndExtension) {
    EXPECT_EQ(form::ApplicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowsApplicationTitle, testing::ValuesIn(kTitles),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WindowsApplicationTitle, IsTheRunningExecutablesName) {
    EXPECT_EQ(win32::ApplicationTitle(), "win32_support_test");
}

}  // namespace
