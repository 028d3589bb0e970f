#pragma once
// The savings schedule: four input texts in, one line per period and three
// summary lines out, or a warning message, or an error.

#include <string>
#include <string_view>

#include "core/number_text.h"

namespace core {

// What the schedule needs of its output box and of the message box.
class SavingsOutput {
public:
    virtual ~SavingsOutput() = default;
    virtual void Clear() = 0;
    virtual void AddLine(std::string line) = 0;
    virtual void ShowMessage(std::string_view text) = 0;
};

struct SavingsInput {
    std::string_view deposit;      // Edit1
    std::string_view rate;         // Edit2, annual rate in percent
    std::string_view periodName;   // ComboBox1
    std::string_view periodCount;  // Edit3
};

// Empties the output, then writes the schedule or shows a warning. Conversion and
// arithmetic errors propagate; lines appended before the failing step stay.
void ComputeSavings(const SavingsInput& input, const FormatSettings& settings, SavingsOutput& output);

}  // namespace core
