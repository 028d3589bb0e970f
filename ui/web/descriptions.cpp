/*
 * Describes the window, its dialogs and the page's texts as JavaScript objects built from the
 * shared form tables. WindowDescription passes each control to ControlDescription, which asks
 * ClickHandler whether to mark it as clickable; the click functions look up the handler to run
 * through the same ClickHandler, so mark and behaviour agree. The functions keep no state and can
 * be called in any order.
 */
#include "descriptions.h"

#include <string_view>
#include <utility>

#include "form/dialogs.h"
#include "form/handlers.h"
#include "form/texts.h"
#include "text_bridge.h"
#include "window_digest.h"

namespace web {
namespace {

using emscripten::val;
using form::ControlKind;

// The desktop program's file name: the dialogs carry the same caption there and here.
constexpr std::string_view kProgramFileName = "sporenie";

std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit: return "Edit";
        case ControlKind::ComboBox: return "ComboBox";
        case ControlKind::Memo: return "Memo";
        case ControlKind::Button: return "Button";
        case ControlKind::Label: return "Label";
    }
    return {};
}

val ControlDescription(const form::ControlLayout& control) {
    val description = val::object();
    // The fields from here to accessibleName are set for every kind of control, so the page must
    // go by the kind to know which of them matter.
    description.set("name", String(control.name));
    description.set("kind", String(KindName(control.kind)));
    description.set("left", control.left);
    description.set("top", control.top);
    description.set("width", control.width);
    description.set("height", control.height);
    description.set("tabOrder", control.tabOrder);
    description.set("text", String(control.text));
    description.set("items", Strings(control.items));
    description.set("itemIndex", control.itemIndex);
    description.set("dropDownRows", control.dropDownRows);
    description.set("verticalScrollBar", control.verticalScrollBar);
    description.set("accessibleName", String(control.accessibleName));
    // This is the name of the label control, not its text. Without a label the property is absent
    // rather than empty, and the same goes for onClick below.
    if (const auto label = form::LabelOf(control.id)) description.set("label", String(form::LayoutOf(*label).name));
    // Only the fact that a handler exists crosses over. The handler itself stays in the module,
    // and a click names its button again to reach it.
    if (ClickHandler(control.id)) description.set("onClick", true);
    return description;
}

// A dialog as the page shows it: its symbol, its buttons in order with their
// captions ('&' before the access key) and whether each ends the program, the
// index of the default button, whether Escape or closing ends the program, and
// the accessible names of its symbol and its text.
val DialogDescription(const form::DialogDescription& dialog) {
    val buttons = val::array();
    for (const form::DialogButton& button : dialog.buttons) {
        val description = val::object();
        description.set("caption", String(button.caption));
        // The outcome is reduced to a yes or no: whatever is not EndProgram reads as false.
        description.set("endsProgram", button.outcome == form::Outcome::EndProgram);
        buttons.call<void>("push", description);
    }
    val description = val::object();
    description.set("errorSymbol", dialog.symbol == form::DialogSymbol::Error);
    description.set("buttons", buttons);
    // An index into the buttons array above, counted from 0, so it holds only while the buttons
    // are pushed in the dialog's own order.
    description.set("defaultButton", dialog.defaultButton);
    // Kept apart from the buttons, since dismissing a dialog has an outcome of its own.
    description.set("dismissEndsProgram", dialog.dismissed == form::Outcome::EndProgram);
    description.set("symbolName", String(form::text::kPageErrorSymbolName));
    description.set("textName", String(form::text::kPageMessageTextName));
    return description;
}

}  // namespace

std::optional<form::Handler> ClickHandler(form::ControlId button) {
    // The first binding of the button counts. An id that is in no binding, such as that of a
    // control without a click handler, gives nullopt.
    for (const form::ButtonBinding& binding : form::kButtonBindings)
        if (binding.button == button) return binding.onClick;
    return std::nullopt;
}

val WindowDescription() {
    val controls = val::array();
    for (const form::ControlLayout& control : form::kControls) controls.call<void>("push", ControlDescription(control));
    val window = val::object();
    window.set("name", String(form::kWindow.name));
    window.set("caption", String(form::kWindow.caption));
    window.set("clientWidth", form::kWindow.clientWidth);
    window.set("clientHeight", form::kWindow.clientHeight);
    window.set("controls", controls);
    window.set("dialogCaption", form::ApplicationTitle(kProgramFileName));
    return window;
}

// page_markup writes the same WindowDigestText into the markup's data-window attribute, so unequal
// values mean that the page and the module were built from different descriptions.
val WindowDigestOfPage() { return String(WindowDigestText()); }

val DialogDescriptions() {
    val dialogs = val::object();
    dialogs.set("information", DialogDescription(form::kInformation));
    dialogs.set("error", DialogDescription(form::kErrorDialog));
    // The page gets this text ahead of need, so showing it later takes no memory from the module.
    // It is composed from the same message and line break as the error of a run that ends out of
    // memory.
    dialogs.set("outOfMemoryText", String(form::ErrorDialogText(form::kOutOfMemoryMessage, kLineBreak)));
    return dialogs;
}

val PageTexts() {
    namespace text = form::text;
    val texts = val::object();
    // The braces form a single initializer list, so all pairs must deduce to one type. The names
    // decay to plain character pointers whatever their length; a text constant of another type
    // than its neighbours would not compile.
    for (const auto& [name, value] : {std::pair{"tools", text::kPageToolsName},
                                      std::pair{"csvFileName", text::kCsvFileName},
                                      std::pair{"copied", text::kPageTableCopied},
                                      std::pair{"notCopied", text::kPageTableNotCopied},
                                      std::pair{"linkCopied", text::kPageLinkCopied},
                                      std::pair{"linkHere", text::kPageLinkHere},
                                      std::pair{"linkNotUsed", text::kPageLinkNotUsed}})
        texts.set(name, String(value));
    return texts;
}

}  // namespace web
