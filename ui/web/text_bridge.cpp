#include "text_bridge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace web {

using emscripten::val;

val String(std::string_view text) {
    static const val decoder = val::global("TextDecoder").new_();
    const auto bytes = reinterpret_cast<const unsigned char*>(text.data());
    return decoder.call<val>("decode", val(emscripten::typed_memory_view(text.size(), bytes)));
}

// Encoded by the browser straight into the module's memory, so that a message
// quotes what the field shows. Room is made for one byte a UTF-16 unit (all a
// text of ASCII takes), and for the rest as encodeInto reports how many bytes
// the units read so far took, so that a huge paste costs what it needs.
std::string TextOf(const val& text) {
    static const val encoder = val::global("TextEncoder").new_();
    const std::size_t units = text["length"].as<std::size_t>();
    std::string bytes;
    std::size_t read = 0;
    std::size_t written = 0;
    std::size_t room = units;
    val rest = text;
    while (true) {
        bytes.resize(written);
        bytes.reserve(written + room);
        bytes.resize(written + room);
        const auto target = reinterpret_cast<unsigned char*>(bytes.data()) + written;
        const val result = encoder.call<val>("encodeInto", rest, val(emscripten::typed_memory_view(room, target)));
        read += result["read"].as<std::size_t>();
        written += result["written"].as<std::size_t>();
        if (read >= units) break;
        // Bytes for the units left at the rate so far, and room for one more
        // character of up to four bytes, so that every round gets further.
        room = static_cast<std::size_t>(std::uint64_t{units - read} * written / std::max<std::size_t>(read, 1)) + 4;
        rest = text.call<val>("substring", read);
    }
    bytes.resize(written);
    return bytes;
}

val Strings(std::span<const std::string_view> texts) {
    val array = val::array();
    for (std::string_view text : texts) array.call<void>("push", String(text));
    return array;
}

}  // namespace web
