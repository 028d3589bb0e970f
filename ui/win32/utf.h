#pragma once
// Texts cross between the core's UTF-8 and the system's UTF-16 here, and only here.

#include <string>
#include <string_view>

namespace win32 {

std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

// The text with each LF, the line break of the window's description, as CR LF.
std::string WithCrLf(std::string_view text);

}  // namespace win32
