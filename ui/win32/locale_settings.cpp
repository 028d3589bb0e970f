#include "win32/locale_settings.h"

#include <algorithm>

#include "win32/utf.h"

namespace win32 {
namespace {

// A locale item's first character. The ANSI call is the one whose answer counts:
// an item longer than three bytes fails it, and so gives the fallback.
std::string LocaleCharacter(LCTYPE item, std::string_view fallback) {
    char buffer[4] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, item, buffer, sizeof buffer) == 0) return std::string(fallback);
    std::string character = FirstAnsiCharacterAsUtf8(buffer, CP_ACP);
    return character.empty() ? std::string(fallback) : character;
}

}  // namespace

core::FormatSettings UserFormatSettings() {
    core::FormatSettings settings;
    settings.decimalSeparator = LocaleCharacter(LOCALE_SDECIMAL, ".");
    settings.thousandSeparator = LocaleCharacter(LOCALE_STHOUSAND, ",");
    return settings;
}

std::string FirstAnsiCharacterAsUtf8(const char* text, UINT codePage) {
    // A double-byte code page may need two bytes for one character.
    const char* next = CharNextExA(static_cast<WORD>(codePage), text, 0);
    const int length = std::max(1, static_cast<int>(next - text));
    wchar_t wide[2];
    const int wideLength = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text, length, wide, 2);
    if (wideLength == 0) return {};
    return WideToUtf8(std::wstring_view(wide, static_cast<std::size_t>(wideLength)));
}

}  // namespace win32
