#include "core/aux_calculator.h"

#include "core/power.h"

namespace core {
namespace {

constexpr std::string_view kReuseMarker = "x";
constexpr int kDecimals = 3;

// An operand: its own text, or the number shown in the result box for "x".
Number Operand(std::string_view text, std::string_view shown, const FormatSettings& settings) {
    return StoreNumber(StrToFloat(text == kReuseMarker ? shown : text, settings));
}

std::string Written(Number value, const FormatSettings& settings) {
    return FloatToStrF(value, TFloatFormat::ffFixed, 5, kDecimals, settings);
}

}  // namespace

std::optional<std::string> ComputeAux(const AuxInput& input, const FormatSettings& settings) {
    const Number x = Operand(input.left, input.shown, settings);
    const Number y = Operand(input.right, input.shown, settings);
    const std::string_view op = input.operation;
    // A power is written from its extended value; the others are stored as a double first.
    if (op == "^") return FloatToStrF(Power(x, y), TFloatFormat::ffFixed, 5, kDecimals, settings);
    if (op == "/") return Written(StoreNumber(Div(x, y)), settings);
    if (op == "-") return Written(StoreNumber(Sub(x, y)), settings);
    if (op == "+") return Written(StoreNumber(Add(x, y)), settings);
    if (op == "*") return Written(StoreNumber(Mul(x, y)), settings);
    return std::nullopt;
}

}  // namespace core
