#pragma once
// The two-operand helper calculator: "^", "/", "-", "+", "*", three decimals; an
// operand that is exactly "x" stands for the number shown in the result box.

#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace core {

struct AuxInput {
    std::string_view left;       // Edit4
    std::string_view right;      // Edit5
    std::string_view operation;  // ComboBox2
    std::string_view shown;      // current text of Memo2
};

// The new text of the result box, or nothing when the operation text matches no
// operation. Conversion and arithmetic errors propagate.
std::optional<std::string> ComputeAux(const AuxInput& input, const FormatSettings& settings);

}  // namespace core
