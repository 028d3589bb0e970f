#include "form/share_link.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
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

// A list's choice as the link writes it: its item's text (a choice out of the
// list, which no page makes, as the first item).
std::string_view ItemText(std::span<const std::string_view> items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                                        : items.front();
}

// The index of the item of that text; none for a text that is none of them.
std::optional<int> ItemIndex(std::span<const std::string_view> items, std::string_view text) {
    const auto item = std::find(items.begin(), items.end(), text);
    if (item == items.end()) return std::nullopt;
    return static_cast<int>(item - items.begin());
}

// The solver's field as the link carries it.
std::string_view SolverValue(const solver::Inputs& inputs, solver::FieldId field) {
    using solver::FieldId;
    switch (field) {
        case FieldId::Sought: return ItemText(solver::kSoughtItems, static_cast<int>(inputs.sought));
        case FieldId::Deposit: return inputs.deposit;
        case FieldId::Opening: return inputs.opening;
        case FieldId::Timing: return ItemText(solver::kTimingItems, inputs.timing);
        case FieldId::Rate: return inputs.rate;
        case FieldId::Tax: return inputs.tax;
        case FieldId::Period: return ItemText(kPeriodItems, inputs.period);
        case FieldId::Count: return inputs.count;
        case FieldId::Goal: return inputs.goal;
        default: return {};
    }
}

// Puts a link's value in the solver's field: an edit's text with the opener's
// separator; false for a list's value that is none of its items.
bool SetSolverValue(solver::Inputs& inputs, solver::FieldId field, const std::string& value, std::string_view from,
                    const core::FormatSettings& opener) {
    using solver::FieldId;
    std::string* text = nullptr;
    switch (field) {
        case FieldId::Sought: {
            const auto item = ItemIndex(solver::kSoughtItems, value);
            if (item) inputs.sought = static_cast<solver::Sought>(*item);
            return item.has_value();
        }
        case FieldId::Timing: {
            const auto item = ItemIndex(solver::kTimingItems, value);
            if (item) inputs.timing = *item;
            return item.has_value();
        }
        case FieldId::Period: {
            const auto item = ItemIndex(kPeriodItems, value);
            if (item) inputs.period = *item;
            return item.has_value();
        }
        case FieldId::Deposit: text = &inputs.deposit; break;
        case FieldId::Opening: text = &inputs.opening; break;
        case FieldId::Rate: text = &inputs.rate; break;
        case FieldId::Tax: text = &inputs.tax; break;
        case FieldId::Count: text = &inputs.count; break;
        case FieldId::Goal: text = &inputs.goal; break;
        default: return false;
    }
    *text = WithSeparator(value, from, opener);
    return true;
}

using ValueMap = std::map<std::string, std::string, std::less<>>;

// The solver's inputs of a link: none where it carries none of its keys (the
// outer optional set), an empty inner one where it cannot be opened: a key
// missing, or a list's value that is none of its items.
std::optional<std::optional<solver::Inputs>> SolverInputs(const ValueMap& values, std::string_view from,
                                                          const core::FormatSettings& opener) {
    const bool any = std::any_of(kSolverLinkInputs.begin(), kSolverLinkInputs.end(),
                                 [&](const SolverLinkInput& input) { return values.contains(input.key); });
    if (!any) return std::optional<solver::Inputs>();
    solver::Inputs inputs;
    for (const SolverLinkInput& input : kSolverLinkInputs) {
        const auto value = values.find(input.key);
        if (value == values.end()) return std::nullopt;
        if (!SetSolverValue(inputs, input.field, value->second, from, opener)) return std::nullopt;
    }
    return std::optional<solver::Inputs>(std::move(inputs));
}

}  // namespace

std::string ShareAddress(std::string_view page, const LinkTexts& texts, std::string_view decimal,
                         const std::optional<solver::Inputs>& solver) {
    std::string address(page.substr(0, page.find('#')));
    address += "#" + std::string(kVersionKey) + "=" + std::string(kVersion);
    address += "&" + std::string(kSeparatorKey) + "=" + Encoded(decimal, true);
    for (std::size_t i = 0; i < kLinkInputs.size(); ++i)
        address += "&" + std::string(kLinkInputs[i].key) + "=" + Encoded(texts[i]);
    if (!solver) return address;
    for (const SolverLinkInput& input : kSolverLinkInputs)
        address += "&" + std::string(input.key) + "=" + Encoded(SolverValue(*solver, input.field));
    return address;
}

OpenedLink OpenFragment(std::string_view fragment, const core::FormatSettings& opener) {
    const auto values = Values(fragment);
    if (!values) return {std::nullopt, std::nullopt, true};
    const auto version = values->find(kVersionKey);
    const auto separator = values->find(kSeparatorKey);
    if (version == values->end() || version->second != kVersion || separator == values->end()) return {};
    LinkTexts texts;
    for (std::size_t i = 0; i < kLinkInputs.size(); ++i) {
        const auto value = values->find(kLinkInputs[i].key);
        if (value == values->end()) return {};
        texts[i] = WithSeparator(value->second, separator->second, opener);
    }
    auto solver = SolverInputs(*values, separator->second, opener);
    if (!solver) return {};
    return {std::move(texts), std::move(*solver), false};
}

std::optional<Link> ReadLink(std::string_view fragment, const core::FormatSettings& opener) {
    OpenedLink opened = OpenFragment(fragment, opener);
    if (!opened.texts) return std::nullopt;
    return Link{std::move(*opened.texts), std::move(opened.solver)};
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
