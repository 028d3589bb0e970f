#pragma once
// Clicks on "Prepočítaj" in a view that holds nothing but the four inputs and
// Memo1's lines, for the tests of what is built from the schedule's rows.

#include <map>
#include <string>
#include <vector>

#include "form/runner.h"

namespace testing_support {

inline const core::FormatSettings kComma{",", "\u00a0"};
inline const core::FormatSettings kPoint{".", ","};

using form::ControlId;

// The window's inputs as a map, and nothing else of a window.
class InputsView final : public form::BufferedView {
public:
    std::map<ControlId, std::string> texts{{ControlId::Edit1, "113,4"},
                                           {ControlId::Edit2, "1"},
                                           {ControlId::ComboBox1, "polrok"},
                                           {ControlId::Edit3, "60"}};
    std::vector<std::string> messages;
    mutable std::vector<std::string> memo1;  // Memo1's lines as shown

protected:
    std::string ControlText(ControlId id) const override {
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    }
    void WriteMemo(ControlId memo, const form::MemoChange& change) const override {
        if (memo != ControlId::Memo1) return;
        if (change.replaces) memo1.clear();
        memo1.insert(memo1.end(), change.lines.begin(), change.lines.end());
    }
    void ShowInformation(std::string_view text) override { messages.emplace_back(text); }
};

struct Typed {
    std::string deposit = "113,4";
    std::string rate = "1";
    std::string period = "polrok";
    std::string count = "60";
};

// The rows of one click on "Prepočítaj" with these inputs.
inline form::ScheduleRows Click(InputsView& view, const Typed& typed, const core::FormatSettings& settings = kComma) {
    view.texts[ControlId::Edit1] = typed.deposit;
    view.texts[ControlId::Edit2] = typed.rate;
    view.texts[ControlId::ComboBox1] = typed.period;
    view.texts[ControlId::Edit3] = typed.count;
    (void)form::RunHandler(&form::Button1Click, view, settings);
    return view.Schedule();
}

inline form::ScheduleRows Rows(const Typed& typed, const core::FormatSettings& settings = kComma) {
    InputsView view;
    return Click(view, typed, settings);
}

}  // namespace testing_support
