// The pieces under the Windows window: text conversion, the locale query and the
// dialogs' caption.

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "form/dialogs.h"
#include "win32/locale_settings.h"
#include "win32/tform1_win32.h"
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

TEST(LineBreaks, BecomeCrLfForTheControls) {
    EXPECT_EQ(win32::WithCrLf("a\nb\n\nc"), "a\r\nb\r\n\r\nc");
    EXPECT_EQ(win32::WithCrLf("no break"), "no break");
}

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
    const core::FormatSettings settings = win32::UserFormatSettings();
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
    const core::FormatSettings settings = win32::UserFormatSettings();
    EXPECT_EQ(settings.decimalSeparator, GetParam().decimalSeparator);
    EXPECT_EQ(settings.thousandSeparator, GetParam().thousandSeparator);
}

INSTANTIATE_TEST_SUITE_P(UserLocales, UserLocale, testing::ValuesIn(kUserLocales),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WindowsApplicationTitle, IsTheRunningExecutablesName) {
    EXPECT_EQ(form::ApplicationTitle(win32::WideToUtf8(win32::ExecutablePath())), "win32_support_test");
}

}  // namespace
