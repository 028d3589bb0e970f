#pragma once
// The solver window "Úloha o sporení" as data and its one handler, apart from
// any toolkit. A window layer lays kSolverFields out in their tab order, fills
// them from an Inputs (OpenFromMainWindow when it opens), makes the field of
// the sought value read-only (IsReadOnly), and on "Vypočítaj" (or Enter in any
// field) hands the fields' texts and list choices to Compute and shows what it
// returns: the answer in the answer field, the message under the button, the
// working in "Postup výpočtu". Compute never throws and never shows a dialog.
//
//   Hľadám:               [našetrenú sumu ▾]
//   Pravidelný vklad:     [        ] €
//   Počiatočný vklad:     [0       ] €
//   Vklady:               [ako v hlavnom okne ▾]
//   Ročná úroková miera:  [        ] %
//   Daň z úrokov:         [19      ] %
//   Úrokovacie obdobie:   [polrok ▾]
//   Počet období:         [        ]
//   Našetrená suma:       [        ] €
//                         [Vypočítaj]
//                         message
//   Postup výpočtu:       [read-only, selectable text]

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/solver.h"
#include "form/form1_layout.h"
#include "form/texts.h"

namespace form::solver {

// The "Hľadám" list's items, in this order.
enum class Sought { Amount, Deposit, Count, Rate };
inline constexpr std::array<std::string_view, 4> kSoughtItems = {
    text::kSolverSoughtAmount, text::kSolverSoughtDeposit, text::kSolverSoughtCount, text::kSolverSoughtRate};

// The "Vklady" list's items, in this order, and the core's convention of each.
inline constexpr std::array<std::string_view, 3> kTimingItems = {
    text::kSolverTimingStart, text::kSolverTimingEnd, text::kSolverTimingWindow};
inline constexpr std::array<core::solver::Timing, 3> kTimingOfItem = {
    core::solver::Timing::Start, core::solver::Timing::End, core::solver::Timing::AsWindow};
inline constexpr int kTimingWindowItem = 2;

// The "Úrokovacie obdobie" list is the main window's, form::kPeriodItems.
inline constexpr int kDefaultPeriodItem = 2;  // polrok

enum class FieldId { Sought, Deposit, Opening, Timing, Rate, Tax, Period, Count, Goal, Compute, Message, Working };
enum class FieldKind {
    List,     // not editable
    Edit,     // one line of text
    Button,   // "Vypočítaj"
    Message,  // the line under the button; announced when it changes; no tab stop
    Working,  // read-only, several lines, selectable
};

inline constexpr int kNoTabStop = -1;

constexpr std::string_view WithoutColon(std::string_view caption) {
    return caption.ends_with(':') ? caption.substr(0, caption.size() - 1) : caption;
}

struct Field {
    FieldId id;
    std::string_view name;  // object name, for tests and style sheets
    FieldKind kind;
    std::string_view caption;  // the label before it; the button's text
    std::string_view unit;     // after an edit: "€", "%" or nothing
    std::string_view text;     // default text of an edit
    std::span<const std::string_view> items = {};
    int itemIndex = -1;  // a list's default choice
    int tabOrder = kNoTabStop;
    std::string_view accessibleName = {};  // the caption without its colon
};

// clang-format off
inline constexpr std::array kSolverFields = std::to_array<Field>({
    {FieldId::Sought, "sought", FieldKind::List, text::kSolverSought, {}, {}, kSoughtItems, 0, 0, WithoutColon(text::kSolverSought)},
    {FieldId::Deposit, "deposit", FieldKind::Edit, text::kSolverDeposit, text::kSolverEuro, "", {}, -1, 1, WithoutColon(text::kSolverDeposit)},
    {FieldId::Opening, "opening", FieldKind::Edit, text::kSolverOpening, text::kSolverEuro, "0", {}, -1, 2, WithoutColon(text::kSolverOpening)},
    {FieldId::Timing, "timing", FieldKind::List, text::kSolverTiming, {}, {}, kTimingItems, kTimingWindowItem, 3, WithoutColon(text::kSolverTiming)},
    {FieldId::Rate, "rate", FieldKind::Edit, text::kSolverRate, text::kSolverPercent, "", {}, -1, 4, WithoutColon(text::kSolverRate)},
    {FieldId::Tax, "tax", FieldKind::Edit, text::kSolverTax, text::kSolverPercent, "19", {}, -1, 5, WithoutColon(text::kSolverTax)},
    {FieldId::Period, "period", FieldKind::List, text::kSolverPeriod, {}, {}, kPeriodItems, kDefaultPeriodItem, 6, WithoutColon(text::kSolverPeriod)},
    {FieldId::Count, "count", FieldKind::Edit, text::kSolverCount, {}, "", {}, -1, 7, WithoutColon(text::kSolverCount)},
    {FieldId::Goal, "goal", FieldKind::Edit, text::kSolverGoal, text::kSolverEuro, "", {}, -1, 8, WithoutColon(text::kSolverGoal)},
    {FieldId::Compute, "compute", FieldKind::Button, text::kSolverCompute, {}, {}, {}, -1, 9, text::kSolverCompute},
    {FieldId::Message, "message", FieldKind::Message, {}, {}, {}, {}, -1, kNoTabStop, text::kSolverMessageName},
    {FieldId::Working, "working", FieldKind::Working, text::kSolverWorking, {}, {}, {}, -1, 10, WithoutColon(text::kSolverWorking)},
});
// clang-format on

const Field& FieldOf(FieldId id);

// The field that receives the answer, read-only while that value is sought.
FieldId AnswerField(Sought sought);
bool IsReadOnly(FieldId field, Sought sought);

// What the fields hold: the edits' texts as typed, the lists' choices.
struct Inputs {
    Sought sought = Sought::Amount;
    std::string deposit;
    std::string opening = "0";
    int timing = kTimingWindowItem;  // index into kTimingItems
    std::string rate;
    std::string tax = "19";
    int period = kDefaultPeriodItem;  // index into kPeriodItems
    std::string count;
    std::string goal;
    bool operator==(const Inputs&) const = default;
};

// The window opened from the main window: its deposit, rate and count as typed,
// its period where that is one of the four names (else "polrok"), the window's
// convention, a tax of 19 %, the final amount sought.
Inputs OpenFromMainWindow(std::string_view deposit, std::string_view rate, std::string_view periodName,
                          std::string_view count);

struct Outcome {
    bool solved = false;
    std::string answer;   // for AnswerField(sought); empty where there is no answer
    std::string message;  // under the button; empty when solved
    std::string working;  // "Postup výpočtu", lines separated by LF; empty where there is no answer
};

// Reads the inputs (the answer field's text is not read) with the core's number
// routines under the given settings, solves, and writes the answer (amounts and
// the rate with 2 decimals, the count as a whole number) and the working. The
// first input in tab order that is not a number or out of range, or the reason
// there is no answer, becomes the message.
Outcome Compute(const Inputs& inputs, const core::FormatSettings& settings);

// The tab stops run 0, 1, ... down the list, and the fields stand in the order
// of their ids, so that kSolverFields[id] is the field id.
constexpr bool DescriptionIsConsistent() {
    int expectedTab = 0;
    for (std::size_t k = 0; k < kSolverFields.size(); ++k) {
        const Field& f = kSolverFields[k];
        if (static_cast<std::size_t>(f.id) != k) return false;
        if (f.tabOrder != kNoTabStop && f.tabOrder != expectedTab++) return false;
        if (f.accessibleName.empty()) return false;
    }
    return true;
}
static_assert(DescriptionIsConsistent(), "fields in id order, tab stops in order, every field named");

}  // namespace form::solver
