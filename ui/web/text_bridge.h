#pragma once
// Texts between the module and the page: UTF-8 bytes in the module, strings of
// the page's, each copied in one go in either direction.

#include <emscripten/val.h>

#include <span>
#include <string>
#include <string_view>

namespace web {

// The page shows line breaks as LF.
inline constexpr std::string_view kLineBreak = "\n";

// A text for the page, decoded by the browser from the module's memory in one pass.
emscripten::val String(std::string_view text);

// A text from the page as well-formed UTF-8 (a lone surrogate becomes U+FFFD).
std::string TextOf(const emscripten::val& text);

// An array of the page's strings.
emscripten::val Strings(std::span<const std::string_view> texts);

}  // namespace web
