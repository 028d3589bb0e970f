#pragma once
// What every fuzz target shares: the separator pairs a user can have, the split
// of an input into texts, the defined error kinds with their texts, and a check
// that reports a broken property and stops (libFuzzer then saves the input).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/errors.h"
#include "core/number_text.h"

namespace fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "PROPERTY BROKEN: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void Check(bool holds, const std::string& what) {
    if (!holds) Fail(what);
}

// The text with control bytes and non-ASCII bytes escaped, for failure reports.
inline std::string Shown(std::string_view text) {
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            shown += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown + "\"";
}

// Decimal and thousands separators as a locale can set them: the Slovak pair
// (comma, no-break space), the comma with a space, the point with a comma, the
// comma with a point, and the two the same.
inline const core::FormatSettings& SettingsFor(std::uint8_t selector) {
    static const core::FormatSettings kSettings[] = {
        {",", "\xC2\xA0"}, {",", " "}, {".", ","}, {",", "."}, {".", "."},
    };
    return kSettings[selector % (sizeof kSettings / sizeof kSettings[0])];
}

// Up to `count` texts separated by a line feed; missing texts are empty and the
// last one keeps any further line feeds.
inline std::vector<std::string> SplitTexts(std::string_view input, std::size_t count) {
    std::vector<std::string> texts;
    while (texts.size() + 1 < count) {
        const std::size_t end = input.find('\n');
        if (end == std::string_view::npos) break;
        texts.emplace_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    texts.emplace_back(input);
    texts.resize(count);
    return texts;
}

// The message each kind must carry; conversion errors quote the text.
inline std::string Quoted(std::string_view text, std::string_view after) {
    std::string message = "\"";
    message.append(text).append("\"").append(after);
    return message;
}
inline std::string InvalidFloatMessage(std::string_view text) { return Quoted(text, " is an invalid float"); }
inline std::string InvalidIntegerMessage(std::string_view text) { return Quoted(text, " is an invalid integer"); }

// The kind of a raised error by its exact class, or "" for a class the core
// does not define as a leaf kind.
inline std::string KindOf(const core::Exception& e) {
    const std::type_info& type = typeid(e);
    if (type == typeid(core::EConvertError)) return "EConvertError";
    if (type == typeid(core::EDivByZero)) return "EDivByZero";
    if (type == typeid(core::EInvalidOp)) return "EInvalidOp";
    if (type == typeid(core::EOverflow)) return "EOverflow";
    if (type == typeid(core::EInvalidArgument)) return "EInvalidArgument";
    return "";
}

// An arithmetic error must be a defined kind with its fixed text.
inline void CheckArithmeticError(const core::Exception& e, const std::string& context) {
    const std::string kind = KindOf(e);
    const std::string message = e.Message();
    const bool fixedText = (kind == "EDivByZero" && message == "Division by zero") ||
                           (kind == "EInvalidOp" && message == "Invalid floating point operation") ||
                           (kind == "EOverflow" && message == "Floating point overflow") ||
                           (kind == "EInvalidArgument" && message == "Invalid argument");
    Check(fixedText, context + ": error of kind '" + kind + "' with message " + Shown(message));
}

}  // namespace fuzz
