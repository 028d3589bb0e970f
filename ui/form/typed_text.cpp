/*
 * Walks UTF-8 text one character at a time to find controls, count characters and shorten a text
 * without splitting a sequence. HoldsControl, Characters and Shortened all advance by the size
 * CharacterAt reports, which is at least 1, so their loops end on malformed bytes too.
 */
#include "form/typed_text.h"

#include <cstdint>

#include "form/texts.h"

namespace form {
namespace {

struct Character {
    char32_t code;
    std::size_t size;  // in bytes
};

// The character at text[i]: a lead byte and its continuation bytes, or a lone byte.
Character CharacterAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t size = 1;
    char32_t code = lead;
    if ((lead & 0xE0) == 0xC0) {
        size = 2, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, code = lead & 0x07;
    }
    // A sequence cut off by the end of the text is taken as a lone byte, which keeps the loop
    // below from reading past the end.
    if (size == 1 || text.size() - i < size) return {lead, 1};
    for (std::size_t k = 1; k < size; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return {lead, 1};
        // Each continuation byte adds six bits: E2 80 AE goes from 0x2 to 0x80 to 0x202E, a
        // bidirectional control.
        code = code << 6 | (next & 0x3F);
    }
    return {code, size};
}

}  // namespace

bool IsControl(char32_t c) {
    return c <= 0x1F || c == 0x7F || c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool HoldsControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Character c = CharacterAt(text, i);
        if (IsControl(c.code)) return true;
        i += c.size;
    }
    return false;
}

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterAt(text, i).size) ++count;
    return count;
}

std::string Shortened(std::string_view text, std::size_t most) {
    std::string shown;
    std::size_t characters = 0;
    std::size_t cut = 0;  // where shown ends with most - 1 characters
    for (std::size_t i = 0; i < text.size();) {
        const Character c = CharacterAt(text, i);
        if (c.code == 0) break;
        if (!IsControl(c.code)) {
            // Only a character beyond the limit triggers the cut: with most = 4, "abcd" stays
            // whole and "abcde" becomes "abc…".
            if (characters == most) {
                shown.resize(cut);
                return shown += text::kShortenedEnd;
            }
            shown += text.substr(i, c.size);
            if (++characters == most - 1) cut = shown.size();
        }
        i += c.size;
    }
    return shown;
}

}  // namespace form
