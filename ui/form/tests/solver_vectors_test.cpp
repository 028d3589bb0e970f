// The solver against reference cases computed apart from it, with 60-digit
// decimals from the textbooks' formulas: every answer as the window writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "form/solver_form.h"

namespace {

using json = nlohmann::json;
using namespace form::solver;

// Answers are compared as exact text, so the vectors must use the same decimal comma and the same
// UTF-8 no-break space (U+00A0); an ordinary space would not match.
const core::FormatSettings kSlovak{",", "\xC2\xA0"};

// The index of `name` in `items`, or -1.
template <class Items>
int IndexOf(const Items& items, const std::string& name) {
    const auto found = std::find(items.begin(), items.end(), name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The args array is read by position, so its order is part of the vector format. Numbers stay as
// text, which leaves their reading to Compute. An unknown name becomes -1 here, and the caller has
// to reject it before computing.
Inputs InputsOf(const json& args) {
    // The position is cast to Sought, so this order must follow the enumerators: "pocet" gives 2.
    static const std::vector<std::string> kSought = {"suma", "vklad", "pocet", "miera"};
    static const std::vector<std::string> kTiming = {"zaciatok", "koniec"};  // the first two of kTimingItems
    Inputs in;
    in.sought = static_cast<Sought>(IndexOf(kSought, args[0].get<std::string>()));
    in.deposit = args[1].get<std::string>();
    in.opening = args[2].get<std::string>();
    in.timing = IndexOf(kTiming, args[3].get<std::string>());
    in.rate = args[4].get<std::string>();
    in.tax = args[5].get<std::string>();
    in.period = IndexOf(form::kPeriodItems, args[6].get<std::string>());
    in.count = args[7].get<std::string>();
    in.goal = args[8].get<std::string>();
    return in;
}

TEST(SolverVectors, EveryAnswerAgrees) {
    const std::string path = std::string(SPORENIE_FORM_VECTORS_DIR) + "/Solver.jsonl";
    std::ifstream file(path);
    ASSERT_TRUE(file.is_open()) << "missing vector file " << path;
    int checked = 0;
    std::string text;
    // Blank lines are skipped but still counted, so the trace shows the file's real line number.
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.empty()) continue;
        const json data = json::parse(text);
        SCOPED_TRACE("Solver.jsonl line " + std::to_string(line) + ": " + text);
        const Inputs in = InputsOf(data["args"]);
        // A bad name ends the whole test, while a wrong answer below lets the remaining cases run.
        ASSERT_TRUE(static_cast<int>(in.sought) >= 0 && in.timing >= 0 && in.period >= 0) << "unknown name";
        const Outcome out = Compute(in, kSlovak);
        EXPECT_EQ(out.message, "");
        EXPECT_EQ(out.answer, data["expect"]["value"].get<std::string>());
        ++checked;
    }
    // Without this, an empty file would pass with nothing compared.
    EXPECT_GT(checked, 0) << "no cases in " << path;
}

}  // namespace
