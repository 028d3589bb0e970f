#pragma once
// The number formatting settings from the user's locale.

#include <windows.h>

#include <string>
#include <string_view>

#include "core/number_text.h"

namespace win32 {

// The first character of the user's decimal separator and of the digit-grouping
// symbol, as the ANSI locale query gives them; "." and "," where a query fails.
core::FormatSettings UserFormatSettings();

// The first character of a text in an ANSI code page, as UTF-8; empty when the
// code page cannot convert it. An empty text gives its terminating NUL.
std::string FirstAnsiCharacterAsUtf8(const char* text, UINT codePage);

}  // namespace win32
