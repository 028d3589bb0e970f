// The helper calculator on four texts from the input (left operand, operation,
// right operand, text shown in the result box, separated by line feeds). A bad
// operand gives the conversion error of the first bad operand; an operation
// text that is none of the five changes nothing; each operation raises only the
// errors it can; "+", "-", "*" and "/" write the stored result within the
// writer's bound; "+" and "*" do not depend on the operand order, "-" changes
// only the sign when the operands swap; and "x" stands for the shown text.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/aux_calculator.h"
#include "fuzz_support.h"
#include "written_number_check.h"

namespace {

using namespace core;

struct Outcome {
    std::optional<std::string> text;  // the new result text, or no change
    std::string kind;                 // the error kind, "" when nothing was raised
    std::string message;

    bool operator==(const Outcome&) const = default;
};

Outcome Run(std::string_view left, std::string_view operation, std::string_view right, std::string_view shown,
            const FormatSettings& settings) {
    Outcome outcome;
    try {
        outcome.text = ComputeAux({left, right, operation, shown}, settings);
    } catch (const Exception& e) {
        outcome.kind = fuzz::KindOf(e);
        outcome.message = e.Message();
    }
    return outcome;
}

std::string Describe(const Outcome& outcome) {
    if (!outcome.kind.empty()) return outcome.kind + " " + fuzz::Shown(outcome.message);
    return outcome.text ? fuzz::Shown(*outcome.text) : "no change";
}

// The operand an operand text stands for, as the field's own reading gives it.
struct Operand {
    std::optional<Number> value;
    std::string kind;
    std::string message;
};

Operand Read(std::string_view text, std::string_view shown, const FormatSettings& settings) {
    Operand operand;
    try {
        operand.value = StoreNumber(StrToFloat(text == "x" ? shown : text, settings));
    } catch (const Exception& e) {
        operand.kind = fuzz::KindOf(e);
        operand.message = e.Message();
    }
    return operand;
}

// The text without a leading minus sign.
std::string Unsigned(const std::string& text) { return !text.empty() && text[0] == '-' ? text.substr(1) : text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const FormatSettings& settings = fuzz::SettingsFor(data[0]);
    const std::vector<std::string> texts =
        fuzz::SplitTexts(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), 4);
    const std::string& left = texts[0];
    const std::string& operation = texts[1];
    const std::string& right = texts[2];
    const std::string& shown = texts[3];
    const std::string context = "aux(" + fuzz::Shown(left) + " " + fuzz::Shown(operation) + " " + fuzz::Shown(right) +
                                ", shown " + fuzz::Shown(shown) + ")";

    const Outcome outcome = Run(left, operation, right, shown, settings);
    const std::string got = context + " gives " + Describe(outcome);

    // "x" stands for the shown text, on either side.
    if (left == "x")
        fuzz::Check(Run(shown, operation, right, shown, settings) == outcome, got + ", but not with the shown text on the left");
    if (right == "x")
        fuzz::Check(Run(left, operation, shown, shown, settings) == outcome, got + ", but not with the shown text on the right");

    const Operand x = Read(left, shown, settings);
    const Operand y = x.value ? Read(right, shown, settings) : Operand{};
    if (!x.value || !y.value) {
        const Operand& bad = x.value ? y : x;
        fuzz::Check(outcome.kind == bad.kind && outcome.message == bad.message && !outcome.text,
                    got + ", not the first bad operand's error " + fuzz::Shown(bad.message));
        return 0;
    }

    const bool known = operation == "^" || operation == "/" || operation == "-" || operation == "+" || operation == "*";
    if (!known) {
        fuzz::Check(outcome.kind.empty() && !outcome.text, got + " for an operation text that is none of the five");
        return 0;
    }

    if (!outcome.kind.empty()) {
        const std::string& kind = outcome.kind;
        const bool allowed = kind == "EOverflow" || (operation == "/" && kind == "EDivByZero" && *y.value == 0 && *x.value != 0) ||
                             (operation == "/" && kind == "EInvalidOp" && *y.value == 0 && *x.value == 0) ||
                             (operation == "^" && (kind == "EDivByZero" || kind == "EInvalidArgument"));
        fuzz::Check(allowed, got + ": an error this operation cannot raise");
        fuzz::Check((kind == "EOverflow" && outcome.message == "Floating point overflow") ||
                        (kind == "EDivByZero" && outcome.message == "Division by zero") ||
                        (kind == "EInvalidOp" && outcome.message == "Invalid floating point operation") ||
                        (kind == "EInvalidArgument" && outcome.message == "Invalid argument"),
                    got + ": not the kind's own text");
    } else {
        fuzz::Check(outcome.text.has_value(), got + ": no text for a known operation");
    }

    if (operation == "^") {
        if (outcome.text)
            (void)fuzz::WrittenValue(*outcome.text, fuzz::kExtendedWriter, 3, settings, got);
        return 0;
    }

    // The four others: the exact operation rounded to extended, then stored.
    const Extended a = *x.value;
    const Extended b = *y.value;
    if (operation == "/" && b == 0) return 0;
    const Extended result = operation == "/" ? a / b : operation == "-" ? a - b : operation == "+" ? a + b : a * b;
    const bool overflows = !IsFinite(result) || !std::isfinite(ToDouble(result));
    fuzz::Check(overflows == (outcome.kind == "EOverflow"), got + ": overflow does not match the stored result");
    if (overflows) return 0;
    fuzz::CheckWrittenNumber(*outcome.text, ToDouble(result), fuzz::kDoubleWriter, 3, settings, got);

    if (operation == "+" || operation == "*") {
        fuzz::Check(Run(right, operation, left, shown, settings) == outcome, got + ", but not with the operands swapped");
    } else if (operation == "-") {
        const Outcome swapped = Run(right, operation, left, shown, settings);
        fuzz::Check(swapped.text && Unsigned(*swapped.text) == Unsigned(*outcome.text),
                    got + ", but with the operands swapped " + Describe(swapped));
    }
    return 0;
}
