#include "form/share_link.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "core/errors.h"
#include "form/typed_text.h"

namespace form::share {
namespace {

constexpr std::string_view kVersion = "1";
constexpr std::string_view kVersionKey = "v";
constexpr std::string_view kSeparatorKey = "d";

// What a URI component keeps as it is; every other byte is written %XX.
bool Unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

// keepComma: a comma may stand in a fragment, and the separator's is written so.
std::string Encoded(std::string_view text, bool keepComma = false) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (Unreserved(c) || (keepComma && c == ',')) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form,
// no surrogate, nothing beyond U+10FFFF.
bool WellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t low = 0;  // the smallest code point the length may carry
        std::uint32_t code = 0;
        if (lead < 0x80) {
            i += 1;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, low = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, low = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, low = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// One value of the fragment as the field's text; none when it is not one. Any
// rule a value must keep is checked here.
std::optional<std::string> FieldText(std::string_view encoded) {
    std::string text;
    text.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            text += encoded[i];
            continue;
        }
        if (encoded.size() - i < 3) return std::nullopt;
        const int high = HexValue(encoded[i + 1]);
        const int low = HexValue(encoded[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        text += static_cast<char>(high << 4 | low);
        i += 2;
    }
    if (!WellFormedUtf8(text)) return std::nullopt;
    // What a field would show otherwise than the schedule reads it, and what
    // no one types into one.
    if (HoldsControl(text) || Characters(text) > kMostLinkCharacters) return std::nullopt;
    return text;
}

// The fragment's values by key, each key's first; none when a value does not decode.
std::optional<std::map<std::string, std::string, std::less<>>> Values(std::string_view fragment) {
    if (fragment.starts_with('#')) fragment.remove_prefix(1);
    std::map<std::string, std::string, std::less<>> values;
    while (true) {
        const std::size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        const std::size_t equals = part.find('=');
        if (equals != std::string_view::npos && !values.contains(part.substr(0, equals))) {
            auto text = FieldText(part.substr(equals + 1));
            if (!text) return std::nullopt;
            values.emplace(part.substr(0, equals), std::move(*text));
        }
        if (end == std::string_view::npos) break;
        fragment.remove_prefix(end + 1);
    }
    return values;
}

// The text with every `one` written as `other` and every `other` as `one`.
std::string Swapped(std::string_view text, std::string_view one, std::string_view other) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(one)) {
            out += other;
            i += one.size();
        } else if (text.substr(i).starts_with(other)) {
            out += one;
            i += other.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// A text as the core reads a number: its value's bits, or none where it refuses it.
std::optional<core::ExtendedBits> Reading(std::string_view text, const core::FormatSettings& settings) {
    try {
        return core::ToBits(core::StrToFloat(text, settings));
    } catch (const core::Exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string ShareAddress(std::string_view page, const LinkTexts& texts, std::string_view decimal) {
    std::string address(page.substr(0, page.find('#')));
    address += "#" + std::string(kVersionKey) + "=" + std::string(kVersion);
    address += "&" + std::string(kSeparatorKey) + "=" + Encoded(decimal, true);
    for (std::size_t i = 0; i < kLinkInputs.size(); ++i)
        address += "&" + std::string(kLinkInputs[i].key) + "=" + Encoded(texts[i]);
    return address;
}

OpenedLink OpenFragment(std::string_view fragment, const core::FormatSettings& opener) {
    const auto values = Values(fragment);
    if (!values) return {std::nullopt, true};
    const auto version = values->find(kVersionKey);
    const auto separator = values->find(kSeparatorKey);
    if (version == values->end() || version->second != kVersion || separator == values->end()) return {};
    LinkTexts texts;
    for (std::size_t i = 0; i < kLinkInputs.size(); ++i) {
        const auto value = values->find(kLinkInputs[i].key);
        if (value == values->end()) return {};
        texts[i] = WithSeparator(value->second, separator->second, opener);
    }
    return {std::move(texts), false};
}

std::optional<LinkTexts> ReadFragment(std::string_view fragment, const core::FormatSettings& opener) {
    return OpenFragment(fragment, opener).texts;
}

std::string WithSeparator(std::string_view text, std::string_view from, const core::FormatSettings& opener) {
    const std::string& to = opener.decimalSeparator;
    if (from == to || from.empty() || to.empty()) return std::string(text);
    // The link does not say the sharer's thousands separator: the opener's,
    // unless that is the sharer's decimal one, which the opener's decimal
    // separator then stands for.
    core::FormatSettings sharer;
    sharer.decimalSeparator = std::string(from);
    sharer.thousandSeparator = opener.thousandSeparator != from ? opener.thousandSeparator : to;
    const auto shared = Reading(text, sharer);
    if (Reading(text, opener) == shared) return std::string(text);
    std::string swapped = Swapped(text, from, to);
    if (Reading(swapped, opener) == shared) return swapped;
    return std::string(text);
}

}  // namespace form::share
