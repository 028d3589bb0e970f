#pragma once
// Typed texts beyond their fields: carried by a link, or shown in a title or a
// heading. Some characters make a text read otherwise than it counts: a control
// draws as nothing or as a gap that passes for digit grouping, and the number
// reading stops at a NUL; a bidirectional control reorders what follows it.
// Texts are UTF-8; a byte that starts no sequence counts as a character.

#include <cstddef>
#include <string>
#include <string_view>

namespace form {

// U+0000 to U+001F, U+007F, and the bidirectional controls: U+061C, U+200E,
// U+200F, U+202A to U+202E, U+2066 to U+2069.
bool IsControl(char32_t c);

bool HoldsControl(std::string_view text);

std::size_t Characters(std::string_view text);

// The text up to its first NUL (where the number reading and a Windows field
// end it), without its controls, and where that is longer than most characters
// (most > 0), its first most - 1 and an ellipsis.
std::string Shortened(std::string_view text, std::size_t most);

}  // namespace form
