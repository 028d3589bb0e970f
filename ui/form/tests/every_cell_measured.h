#pragma once
// The printed table's widest cells found as they first were, every cell measured:
// what form::print::WidestCells must find from a few measures, in any font.

#include <algorithm>
#include <array>
#include <string_view>

#include "form/print_layout.h"

namespace testing_support {

inline std::array<double, 4> EveryCellMeasured(const form::ScheduleTable& table, const form::print::MeasureText& measure) {
    std::array<double, 4> widest{};
    for (std::size_t i = 0; i < widest.size(); ++i)
        widest[i] = measure(form::ScheduleTable::kHeader[i], form::print::kTableSize, true);
    const auto take = [&](std::size_t i, std::string_view text) {
        widest[i] = std::max(widest[i], measure(text, form::print::kTableSize, false));
    };
    for (const auto& row : table.periods)
        for (std::size_t i = 0; i < widest.size(); ++i) take(i, row[i]);
    for (const auto& [label, amount] : table.totals) {
        take(0, label + ":");
        take(1, amount);
    }
    return widest;
}

}  // namespace testing_support
