#pragma once
// A fingerprint of the window description, the same in the page's module and in
// the markup generated from the description at build time (page_markup.cpp): the
// page compares the two at start, so that a window written by another build is
// never run by this module.

#include <cstdint>
#include <string>
#include <string_view>

#include "form/form1_layout.h"

namespace web {

namespace detail {

// 64-bit FNV-1a, fed each part with a separator no text holds.
class Fingerprint {
public:
    constexpr void Add(std::string_view text) {
        for (const char c : text) Byte(static_cast<unsigned char>(c));
        Byte(0);
    }
    constexpr void Add(long long number) {
        for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<unsigned char>((number >> shift) & 0xff));
        Byte(0);
    }
    constexpr std::uint64_t Value() const { return hash_; }

private:
    constexpr void Byte(unsigned char byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace detail

// Every setting of the window and its controls the page shows or places.
constexpr std::uint64_t WindowDigest() {
    detail::Fingerprint fingerprint;
    fingerprint.Add(form::kWindow.name);
    fingerprint.Add(form::kWindow.caption);
    fingerprint.Add(form::kWindow.clientWidth);
    fingerprint.Add(form::kWindow.clientHeight);
    for (const form::ControlLayout& control : form::kControls) {
        fingerprint.Add(control.name);
        fingerprint.Add(static_cast<long long>(control.kind));
        for (const int number : {control.left, control.top, control.width, control.height, control.tabOrder,
                                 control.itemIndex, control.dropDownRows})
            fingerprint.Add(number);
        fingerprint.Add(control.text);
        for (std::string_view item : control.items) fingerprint.Add(item);
        fingerprint.Add(static_cast<long long>(control.items.size()));
        fingerprint.Add(control.verticalScrollBar ? 1 : 0);
        fingerprint.Add(control.labelFor ? form::LayoutOf(*control.labelFor).name : std::string_view("-"));
        fingerprint.Add(control.accessibleName);
    }
    return fingerprint.Value();
}

// The fingerprint as the markup carries it: 16 lower-case hexadecimal digits.
inline std::string WindowDigestText() {
    constexpr std::uint64_t digest = WindowDigest();
    std::string text(16, '0');
    for (int i = 15, shift = 0; i >= 0; --i, shift += 4) text[static_cast<std::size_t>(i)] = "0123456789abcdef"[(digest >> shift) & 0xf];
    return text;
}

}  // namespace web
