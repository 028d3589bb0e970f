/*
 * Carries the solver between the page and the form code. The page first takes the description,
 * then fills its fields from the main window or from a link, and later hands in a reader function
 * by which the inputs are collected and computed. Reading and writing inputs both walk
 * kSolverFields and use SlotOf to find where a field's value lives, so the two directions agree.
 * The sought item is handled apart from that walk, because it is stored as an enumerator.
 */
#include "solver_bridge.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "clicks.h"
#include "form/form1_layout.h"
#include "form/texts.h"
#include "text_bridge.h"

namespace web {
namespace {

using emscripten::val;
using form::solver::FieldId;
using form::solver::FieldKind;
using form::solver::FieldOf;

std::string_view KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::List: return "list";
        case FieldKind::Edit: return "edit";
        case FieldKind::Button: return "button";
        case FieldKind::Message: return "message";
        case FieldKind::Working: return "working";
    }
    // Reached only by a value outside the listed kinds, which gives an empty name.
    return {};
}

// Each edit's text and each list's choice in the inputs, by field.
struct Slots {
    // At most one of the two pointers is set: text for an edit, item for a list. Both stay null
    // for a field without a slot.
    std::string* text = nullptr;
    int* item = nullptr;
};

// The pointers lead into the given inputs, so a slot must not be used after they are gone. A new
// field that holds a value needs a case here, or it is neither read nor written.
Slots SlotOf(form::solver::Inputs& inputs, FieldId id) {
    switch (id) {
        case FieldId::Deposit: return {&inputs.deposit};
        case FieldId::Opening: return {&inputs.opening};
        case FieldId::Rate: return {&inputs.rate};
        case FieldId::Tax: return {&inputs.tax};
        case FieldId::Count: return {&inputs.count};
        case FieldId::Goal: return {&inputs.goal};
        case FieldId::Timing: return {nullptr, &inputs.timing};
        case FieldId::Period: return {nullptr, &inputs.period};
        // Sought ends up here as well, since its enumerator cannot be reached through an int
        // pointer; both users of the slots convert it themselves.
        default: return {};
    }
}

std::string_view NameOf(FieldId id) { return FieldOf(id).name; }

}  // namespace

val SolverDescription() {
    val fields = val::array();
    for (const form::solver::Field& field : form::solver::kSolverFields) {
        val described = val::object();
        described.set("name", String(field.name));
        described.set("kind", String(KindName(field.kind)));
        described.set("caption", String(field.caption));
        described.set("unit", String(field.unit));
        described.set("text", String(field.text));
        described.set("items", Strings(field.items));
        described.set("itemIndex", field.itemIndex);
        described.set("tabOrder", field.tabOrder);
        described.set("accessibleName", String(field.accessibleName));
        fields.call<void>("push", described);
    }
    val readOnly = val::array();
    // The outer index doubles as the Sought value, so the names at position 2 are those read-only
    // while item 2 is chosen. This holds only while the enumerators count from 0 in the order of
    // kSoughtItems.
    for (std::size_t sought = 0; sought < form::solver::kSoughtItems.size(); ++sought) {
        val names = val::array();
        for (const form::solver::Field& field : form::solver::kSolverFields)
            if (form::solver::IsReadOnly(field.id, static_cast<form::solver::Sought>(sought)))
                names.call<void>("push", String(field.name));
        readOnly.call<void>("push", names);
    }
    val description = val::object();
    description.set("caption", String(form::text::kSolverCaption));
    description.set("fields", fields);
    description.set("readOnly", readOnly);
    return description;
}

std::optional<form::solver::Inputs> SolverInputsOf(const val& readField) {
    if (readField.isNull() || readField.isUndefined()) return std::nullopt;
    form::solver::Inputs inputs;
    const int sought = readField(String(NameOf(FieldId::Sought))).as<int>();
    // Clamped before the cast so that the enumerator always matches an item: with 5 items, -1,
    // which a page's list gives when nothing is chosen, becomes 0, and 7 becomes 4.
    inputs.sought = static_cast<form::solver::Sought>(
        std::clamp(sought, 0, static_cast<int>(form::solver::kSoughtItems.size()) - 1));
    for (const form::solver::Field& field : form::solver::kSolverFields) {
        const Slots slot = SlotOf(inputs, field.id);
        if (slot.text) *slot.text = TextOf(readField(String(field.name)));
        if (slot.item) *slot.item = readField(String(field.name)).as<int>();
    }
    return inputs;
}

val SolverValues(const form::solver::Inputs& inputs) {
    // SlotOf hands out pointers for writing and so needs inputs that are not const; the copy is
    // only read.
    form::solver::Inputs copy = inputs;
    val values = val::object();
    values.set(String(NameOf(FieldId::Sought)), static_cast<int>(copy.sought));
    for (const form::solver::Field& field : form::solver::kSolverFields) {
        const Slots slot = SlotOf(copy, field.id);
        if (slot.text) values.set(String(field.name), String(*slot.text));
        if (slot.item) values.set(String(field.name), *slot.item);
    }
    return values;
}

val SolverOpened(const val& readText) {
    // Reads one main window field by its layout name. The combo box comes as its text too, unlike
    // the solver's own lists, which cross as indices.
    const auto mainText = [&](form::ControlId id) { return TextOf(readText(String(form::LayoutOf(id).name))); };
    return SolverValues(form::solver::OpenFromMainWindow(mainText(form::ControlId::Edit1),
                                                         mainText(form::ControlId::Edit2),
                                                         mainText(form::ControlId::ComboBox1),
                                                         mainText(form::ControlId::Edit3)));
}

val SolverCompute(const val& readField, const val& decimalSeparator, const val& thousandSeparator) {
    // readField must be neither null nor undefined here, as only then is there a value to
    // dereference.
    form::solver::Inputs inputs = *SolverInputsOf(readField);
    const form::solver::Outcome outcome =
        form::solver::Compute(inputs, Settings(decimalSeparator, thousandSeparator));
    val result = val::object();
    result.set("solved", outcome.solved);
    // Names the field the answer belongs to, worked out from the clamped choice, so the page needs
    // no mapping of its own.
    result.set("answerField", String(NameOf(form::solver::AnswerField(inputs.sought))));
    result.set("answer", String(outcome.answer));
    result.set("message", String(outcome.message));
    result.set("working", String(outcome.working));
    return result;
}

}  // namespace web
