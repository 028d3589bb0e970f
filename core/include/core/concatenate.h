#pragma once
// A text from its parts, in a single allocation: the output lines and the
// messages are written this way.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace core {

inline std::string Concatenate(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts) text += part;
    return text;
}

}  // namespace core
