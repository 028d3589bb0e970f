// Every operation against the reference vectors: independent, exactly computed
// expectations, one JSON object per line.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/aux_calculator.h"
#include "core/power.h"
#include "core/savings.h"
#include "float_bits.h"
#include "recording_output.h"

namespace {

using json = nlohmann::json;
using namespace core;
using namespace testing_support;

// Replays stored cases, one file per operation, and compares each result with the expectation kept
// beside its arguments. LoadCases reads the file and keeps every case's line number, which serves
// for skipping and for failure traces. Check picks the call by operation name, and Outcome turns a
// raised error into JSON, so that errors and their absence compare as plain values. Results are
// then compared as bit patterns, as texts or, for the power and arithmetic operations, by distance
// in units of the last place.
struct Case {
    int line;
    json data;
};

std::vector<Case> LoadCases(const std::string& op) {
    // "Aux" with any extension names a device on Windows, so its file bears a longer name.
    const std::string file = op == "Aux" ? "AuxCalculator" : op;
    const std::string path = std::string(SPORENIE_VECTORS_DIR) + "/" + file + ".jsonl";
    std::ifstream in(path);
    // This failure does not stop the function: it goes on to return an empty list, and the
    // caller's ASSERT on that list ends the test.
    EXPECT_TRUE(in.is_open()) << "missing vector file " << path;
    std::vector<Case> cases;
    std::string text;
    // Blank lines are skipped but still counted, so the number matches the one an editor shows for
    // the file.
    for (int line = 1; std::getline(in, text); ++line)
        if (!text.empty()) cases.push_back({line, json::parse(text)});
    return cases;
}

// Lines where a vector disagrees with the system's rules; the reason stands beside each.
const std::map<std::string, std::set<int>> kDisagreements = {};

FormatSettings Settings(const json& decimal, const json& thousands) {
    return {decimal.get<std::string>(), thousands.get<std::string>()};
}

// Runs an operation that may raise; returns the error as {"error", "message"} or null.
template <class F>
json Outcome(F&& operation) {
    try {
        operation();
    } catch (const Exception& e) {
        // The first matching cast names the error. A type outside this list comes out as
        // "Exception" and so differs from an expectation that names one of the five.
        std::string kind = dynamic_cast<const EConvertError*>(&e)      ? "EConvertError"
                           : dynamic_cast<const EOverflow*>(&e)        ? "EOverflow"
                           : dynamic_cast<const EDivByZero*>(&e)       ? "EDivByZero"
                           : dynamic_cast<const EInvalidOp*>(&e)       ? "EInvalidOp"
                           : dynamic_cast<const EInvalidArgument*>(&e) ? "EInvalidArgument"
                                                                       : "Exception";
        return {{"error", kind}, {"message", e.Message()}};
    }
    // nullptr becomes JSON null, the same value ExpectedError gives for a case without an error.
    return nullptr;
}

// The expected error of a case, without extra keys such as "case".
json ExpectedError(const json& expect) {
    // Null on both sides means success, so one comparison of Outcome with this result catches a
    // missing error, an unexpected one and a wrong message.
    if (!expect.contains("error")) return nullptr;
    return {{"error", expect["error"]}, {"message", expect["message"]}};
}

// The layout of args depends on the operation, and each branch reads its own. The whole case is
// passed as well because the tolerance stands beside args and expect, not inside them.
void Check(const std::string& op, const json& args, const json& expect, const json& whole) {
    if (op == "StrToFloat") {
        Extended value = 0;
        const json error = Outcome([&] { value = StrToFloat(args[0].get<std::string>(), Settings(args[1], args[2])); });
        EXPECT_EQ(error, ExpectedError(expect));
        if (error.is_null()) {
            EXPECT_EQ(ExtendedHex(value), expect["ext"]) << Describe(value);
            const json stored = Outcome([&] { (void)StoreNumber(value); });
            // The word "overflow" marks a text that reads well as an extended value but does not
            // fit a double. 1e309 is such a number: the extended range goes beyond 1e4932, the
            // double range ends near 1.8e308.
            if (expect["dbl"] == "overflow") {
                EXPECT_EQ(stored, json({{"error", "EOverflow"}, {"message", "Floating point overflow"}}));
            } else {
                EXPECT_EQ(DoubleHex(StoreNumber(value)), expect["dbl"]);
            }
        }
    } else if (op == "StrToInt") {
        Count value = 0;
        const json error = Outcome([&] { value = StrToInt(args[0].get<std::string>()); });
        EXPECT_EQ(error, ExpectedError(expect));
        if (error.is_null()) {
            EXPECT_EQ(value, expect["value"].get<Count>());
        }
    } else if (op == "IntToStr") {
        EXPECT_EQ(IntToStr(args[0].get<Count>()), expect["text"]);
    } else if (op == "FloatToStrF") {
        const std::string hex = args[1].get<std::string>();
        const FormatSettings settings = Settings(args[3], args[4]);
        const int digits = args[2].get<int>();
        // The variant is chosen by overload: one pattern is turned into a Number, the other into
        // an Extended. A kind other than "double" is read as extended.
        const std::string text = args[0] == "double"
                                     ? FloatToStrF(DoubleFromHex(hex), TFloatFormat::ffFixed, 5, digits, settings)
                                     : FloatToStrF(ExtendedFromHex(hex), TFloatFormat::ffFixed, 5, digits, settings);
        EXPECT_EQ(text, expect["text"]);
    } else if (op == "IntPower" || op == "Power" || op == "Arith") {
        Extended value = 0;
        const json error = Outcome([&] {
            if (op == "IntPower") {
                value = IntPower(ExtendedFromHex(args[0].get<std::string>()), args[1].get<Count>());
            } else if (op == "Power") {
                value = Power(ExtendedFromHex(args[0].get<std::string>()), ExtendedFromHex(args[1].get<std::string>()));
            } else {
                const Extended a = ExtendedFromHex(args[1].get<std::string>());
                const Extended b = ExtendedFromHex(args[2].get<std::string>());
                const std::string kind = args[0].get<std::string>();
                // Any kind other than add, sub and mul is run as a division.
                value = kind == "add" ? Add(a, b) : kind == "sub" ? Sub(a, b) : kind == "mul" ? Mul(a, b) : Div(a, b);
            }
        });
        EXPECT_EQ(error, ExpectedError(expect));
        // After an error, expected or not, there is no result to compare, and an expected error
        // has no "ext" pattern to read.
        if (!error.is_null()) return;
        const Extended expected = ExtendedFromHex(expect["ext"].get<std::string>());
        // Without "tol_ulps" the tolerance is 0 and the result must be exact.
        const long long tolerance = whole.value("tol_ulps", 0LL);
        // Neighbouring extended values are one apart on this line. If 3fff8000000000000000 is
        // expected and 3fff8000000000000001 comes out, the distance is 1: a failure at tolerance
        // 0, a pass at 1.
        const ExtendedPlace distance = UlpIndex(value) - UlpIndex(expected);
        EXPECT_LE(distance < 0 ? -distance : distance, tolerance)
            << "got " << Describe(value) << ", expected " << Describe(expected);
    } else if (op == "StoreNumber") {
        Number value = 0;
        const json error = Outcome([&] { value = StoreNumber(ExtendedFromHex(args[0].get<std::string>())); });
        EXPECT_EQ(error, ExpectedError(expect));
        if (error.is_null()) {
            EXPECT_EQ(DoubleHex(value), expect["dbl"]);
        }
    } else if (op == "Savings") {
        testing_support::RecordingOutput output;
        const std::string texts[4] = {args[0], args[1], args[2], args[3]};
        const json error = Outcome([&] {
            ComputeSavings({texts[0], texts[1], texts[2], texts[3]}, Settings(args[4], args[5]), output);
        });
        // Compared however the run ended, because lines written before an error belong to the
        // expectation too.
        EXPECT_EQ(json(output.lines), expect["lines"]);
        // The end takes one of three forms: the text "ok", an object with an error, or an object
        // with just a message, which stands for a single warning and no error.
        const json& end = expect["end"];
        if (end == "ok") {
            EXPECT_EQ(error, nullptr);
            EXPECT_TRUE(output.messages.empty());
        } else if (end.contains("error")) {
            EXPECT_EQ(error, ExpectedError(end));
        } else {
            EXPECT_EQ(error, nullptr);
            EXPECT_EQ(json(output.messages), json::array({end["message"]}));
        }
    } else if (op == "Aux") {
        std::optional<std::string> memo;
        const std::string texts[4] = {args[0], args[1], args[2], args[3]};
        const json error = Outcome([&] {
            // The vectors hold the second and third texts in the opposite order to the fields of
            // ComputeAux, so args[2] goes in before args[1].
            memo = ComputeAux({texts[0], texts[2], texts[1], texts[3]}, Settings(args[4], args[5]));
        });
        EXPECT_EQ(error, ExpectedError(expect));
        if (error.is_null()) {
            // A run that returns no memo must be matched by a JSON null, which is distinct from an
            // empty text.
            EXPECT_EQ(memo ? json(*memo) : json(nullptr), expect["memo"]);
        }
    } else {
        // An operation name without a branch fails here instead of passing unchecked.
        ADD_FAILURE() << "unknown operation " << op;
    }
}

class ReferenceVectors : public ::testing::TestWithParam<std::string> {};

TEST_P(ReferenceVectors, AllCasesAgree) {
    const std::string op = GetParam();
    const std::vector<Case> cases = LoadCases(op);
    // A missing or empty file would otherwise leave the loop below nothing to do, and the test
    // would pass.
    ASSERT_FALSE(cases.empty()) << "no cases for " << op;
    const auto skipped = kDisagreements.find(op);
    int checked = 0;
    for (const Case& c : cases) {
        if (skipped != kDisagreements.end() && skipped->second.count(c.line)) continue;
        // Catches a case filed under the wrong operation before its args are read with the wrong
        // layout.
        ASSERT_EQ(c.data["op"], op) << "line " << c.line;
        SCOPED_TRACE(op + ".jsonl line " + std::to_string(c.line) + ": " + c.data.dump().substr(0, 300));
        Check(op, c.data["args"], c.data["expect"], c.data);
        ++checked;
    }
    // Skipped lines are not in this count, so the output shows how much was really compared.
    std::printf("%s: %d cases checked\n", op.c_str(), checked);
}

// Each name here is both the operation that Check looks for and, except for Aux, the name of the
// vector file. It also serves as the test's suffix, which works because the names are made of
// letters.
INSTANTIATE_TEST_SUITE_P(Core, ReferenceVectors,
                         ::testing::Values("StrToFloat", "StrToInt", "IntToStr", "FloatToStrF", "IntPower", "Power",
                                           "Arith", "StoreNumber", "Savings", "Aux"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
