// The savings schedule on four texts from the input (deposit, rate, period
// name, count, separated by line feeds). The output box is emptied first and
// once; a bad text gives the conversion error of the first bad field, in the
// field order; otherwise either one warning and no line, or one line per period
// and three summary lines, each of the fixed wording around a written amount,
// or an arithmetic error of a kind the schedule can raise after the lines of the
// periods before it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/savings.h"
#include "fuzz_support.h"
#include "written_number_check.h"

namespace {

using namespace core;

// Schedules longer than this are the benchmarks' business; the fuzzer spends
// its time on the texts.
constexpr Count kLongestFuzzedSchedule = 3000;

class RecordedOutput final : public SavingsOutput {
public:
    void Clear() override {
        ++clears;
        clearedFirst = clearedFirst || (lines.empty() && messages.empty());
    }
    void AddLine(std::string line) override { lines.push_back(std::move(line)); }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }

    int clears = 0;
    bool clearedFirst = false;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};

struct Raised {
    std::string kind;
    std::string message;
};

// The conversions in the field order, as each field's own routine does them;
// the first failure, if any.
std::optional<Raised> FirstConversionFailure(const std::vector<std::string>& texts, const FormatSettings& settings) {
    try {
        (void)StoreNumber(StrToFloat(texts[0], settings));
        (void)StoreNumber(StrToFloat(texts[1], settings));
        (void)StrToInt(texts[3]);
    } catch (const Exception& e) {
        return Raised{fuzz::KindOf(e), e.Message()};
    }
    return std::nullopt;
}

// "<before><amount> €": checks the wording and the amount's written form, and
// gives the amount text.
std::string AmountIn(const std::string& line, const std::string& before, const FormatSettings& settings,
                     const std::string& context) {
    const std::string after = " €";
    fuzz::Check(line.size() >= before.size() + after.size() && line.compare(0, before.size(), before) == 0 &&
                    line.compare(line.size() - after.size(), after.size(), after) == 0,
                context + ": line " + fuzz::Shown(line) + " is not " + fuzz::Shown(before) + " + amount + \" €\"");
    const std::string amount = line.substr(before.size(), line.size() - before.size() - after.size());
    (void)fuzz::WrittenValue(amount, fuzz::kDoubleWriter, 2, settings, context + ": amount " + fuzz::Shown(amount));
    return amount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const FormatSettings& settings = fuzz::SettingsFor(data[0]);
    const std::vector<std::string> texts =
        fuzz::SplitTexts(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), 4);
    const std::string context = "schedule(" + fuzz::Shown(texts[0]) + ", " + fuzz::Shown(texts[1]) + ", " +
                                fuzz::Shown(texts[2]) + ", " + fuzz::Shown(texts[3]) + ")";

    const std::optional<Raised> conversionFailure = FirstConversionFailure(texts, settings);
    Count count = 0;
    if (!conversionFailure) {
        count = StrToInt(texts[3]);
        if (count > kLongestFuzzedSchedule && count <= 100000) return 0;
    }

    RecordedOutput output;
    std::optional<Raised> raised;
    try {
        ComputeSavings({texts[0], texts[1], texts[2], texts[3]}, settings, output);
    } catch (const Exception& e) {
        raised = Raised{fuzz::KindOf(e), e.Message()};
    }

    fuzz::Check(output.clears == 1 && output.clearedFirst, context + ": the box is not emptied once, first");
    if (conversionFailure) {
        fuzz::Check(raised && raised->kind == conversionFailure->kind && raised->message == conversionFailure->message,
                    context + ": not the first field's conversion error " + fuzz::Shown(conversionFailure->message));
        fuzz::Check(output.lines.empty() && output.messages.empty(), context + ": output after a conversion error");
        return 0;
    }

    if (!output.messages.empty()) {
        fuzz::Check(!raised && output.messages.size() == 1 && output.lines.empty(),
                    context + ": a warning together with lines, an error or another warning");
        const std::string& message = output.messages.front();
        fuzz::Check(message == "Zadali ste zlý počet úrokovacích období!" || message == "Zadali ste zlé úrokovacie obdobie!",
                    context + ": unknown warning " + fuzz::Shown(message));
        return 0;
    }
    fuzz::Check(count >= 1, context + ": no warning for a count below 1");

    if (raised) {
        // Reading and storing succeeded, the growth has an integral exponent
        // above 1, and q = 0 makes the growth 1: only 0/0 and overflow remain.
        fuzz::Check((raised->kind == "EOverflow" && raised->message == "Floating point overflow") ||
                        (raised->kind == "EInvalidOp" && raised->message == "Invalid floating point operation" &&
                         output.lines.empty()),
                    context + ": raised " + raised->kind + " " + fuzz::Shown(raised->message) + " after " +
                        std::to_string(output.lines.size()) + " lines");
        fuzz::Check(output.lines.size() <= static_cast<std::size_t>(count) + 2,
                    context + ": an error after the last summary line");
    } else {
        fuzz::Check(output.lines.size() == static_cast<std::size_t>(count) + 3,
                    context + ": " + std::to_string(output.lines.size()) + " lines for " + std::to_string(count) +
                        " periods");
    }

    std::string lastBalance;
    for (std::size_t i = 0; i < output.lines.size(); ++i) {
        const auto period = static_cast<Count>(i + 1);
        if (period <= count) {
            lastBalance = AmountIn(output.lines[i], "Našetrená suma po " + IntToStr(period) + ". úrokovacom období: ",
                                   settings, context);
        } else if (period == count + 1) {
            fuzz::Check(AmountIn(output.lines[i], "Našetrená suma: ", settings, context) == lastBalance,
                        context + ": the final balance is not the last period's");
        } else if (period == count + 2) {
            (void)AmountIn(output.lines[i], "Vložená suma: ", settings, context);
        } else {
            (void)AmountIn(output.lines[i], "Úroky: ", settings, context);
        }
    }
    return 0;
}
