#pragma once
// A savings output that keeps what it is told, in order.

#include <string>
#include <vector>

#include "core/savings.h"

namespace testing_support {

class RecordingOutput final : public core::SavingsOutput {
public:
    void Clear() override {
        lines.clear();
        events.push_back("clear");
    }
    void AddLine(std::string line) override {
        lines.push_back(std::move(line));
        events.push_back("line");
    }
    void AddTotalLine(std::string line) override {
        lines.push_back(std::move(line));
        events.push_back("total");
        ++totals;
    }
    void ShowMessage(std::string_view text) override {
        messages.emplace_back(text);
        events.push_back("message");
    }
    void AddBalance(core::Count period, core::Number balance, core::Number deposit) override {
        balances.push_back({period, balance, deposit, lines.size()});
    }

    struct Balance {
        core::Count period;
        core::Number balance;
        core::Number deposit;
        std::size_t linesBefore;  // lines written before it was handed over
    };
    std::vector<std::string> lines;
    std::size_t totals = 0;  // of the lines, the summary lines
    std::vector<Balance> balances;
    std::vector<std::string> messages;
    std::vector<std::string> events;
};

}  // namespace testing_support
