// The page's WebAssembly module: the window description for the page to build
// its controls from, and the handlers run on the texts the page hands in.
// Texts cross as UTF-8 strings in both directions; no number ever does.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "form/form1_layout.h"
#include "form/tform1.h"

namespace {

using emscripten::val;
using form::ControlId;
using form::ControlKind;

// The desktop program's file name: the dialogs carry the same caption there and here.
constexpr std::string_view kProgramFileName = "sporenie";

// The page shows line breaks as LF.
constexpr std::string_view kLineBreak = "\n";

val String(std::string_view text) { return val(std::string(text)); }

// The window's events and the handlers bound to them by name.
using Handler = void (*)(form::FormView&, const core::FormatSettings&);
struct HandlerBinding {
    std::string_view handler;
    std::optional<ControlId> clicked;  // none: the window's creation
    Handler run;
};
const std::array<HandlerBinding, 3> kHandlers = {{
    {"FormCreate", std::nullopt, [](form::FormView& view, const core::FormatSettings&) { form::FormCreate(view); }},
    {"Button1Click", ControlId::Button1, &form::Button1Click},
    {"Button2Click", ControlId::Button2, &form::Button2Click},
}};

// The two dialogs: their buttons with captions ('&' before the access key), the
// answer each gives, the answer of Enter (the default button) and of Escape or
// closing, and the answer that ends the program.
val DialogButton(std::string_view caption, std::string_view result) {
    val button = val::object();
    button.set("caption", String(caption));
    button.set("result", String(result));
    return button;
}
val DialogDescriptions() {
    val information = val::object();
    information.set("errorSymbol", false);
    information.set("buttons", val::array(std::vector<val>{DialogButton("&OK", "ok")}));
    information.set("defaultResult", "ok");
    information.set("escapeResult", "ok");
    val error = val::object();
    error.set("errorSymbol", true);
    error.set("buttons", val::array(std::vector<val>{DialogButton("&OK", "ok"), DialogButton("Cancel", "cancel")}));
    error.set("defaultResult", "ok");
    error.set("escapeResult", "cancel");
    error.set("endResult", "cancel");
    val dialogs = val::object();
    dialogs.set("information", information);
    dialogs.set("error", error);
    return dialogs;
}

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
    val items = val::array();
    for (std::string_view item : control.items) items.call<void>("push", String(item));
    val description = val::object();
    description.set("name", String(control.name));
    description.set("kind", String(KindName(control.kind)));
    description.set("left", control.left);
    description.set("top", control.top);
    description.set("width", control.width);
    description.set("height", control.height);
    description.set("tabOrder", control.tabOrder);
    description.set("text", String(control.text));
    description.set("items", items);
    description.set("itemIndex", control.itemIndex);
    description.set("verticalScrollBar", control.verticalScrollBar);
    description.set("accessibleName", String(control.accessibleName));
    return description;
}

// The window Form1 as the page builds it: the window's settings, its controls in
// creation order, and for each input the label naming it.
val WindowDescription() {
    val controls = val::array();
    for (const form::ControlLayout& control : form::kControls) {
        val description = ControlDescription(control);
        if (const auto label = form::LabelOf(control.id)) description.set("label", String(form::LayoutOf(*label).name));
        for (const HandlerBinding& binding : kHandlers)
            if (binding.clicked == control.id) description.set("onClick", String(binding.handler));
        controls.call<void>("push", description);
    }
    val window = val::object();
    window.set("name", String(form::kWindow.name));
    window.set("caption", String(form::kWindow.caption));
    window.set("clientWidth", form::kWindow.clientWidth);
    window.set("clientHeight", form::kWindow.clientHeight);
    window.set("controls", controls);
    for (const HandlerBinding& binding : kHandlers)
        if (!binding.clicked) window.set("onCreate", String(binding.handler));
    window.set("dialogCaption", form::ApplicationTitle(kProgramFileName));
    return window;
}

// The window as one handler sees it: the texts the page read just before the
// handler runs, and the two boxes' texts as the handler leaves them, handed back
// when it has ended. The lines of one click thus reach Memo1 in one assignment.
class PageView final : public form::FormView {
public:
    explicit PageView(const val& readText) : readText_(readText) {}

    std::string Text(ControlId id) const override {
        if (const Box* box = MemoBox(id)) return box->text;
        return PageText(id);
    }
    void ClearLines(ControlId memo) override { Write(memo, {}); }
    void AddLine(ControlId memo, std::string line) override {
        Box& box = MemoBox(memo);
        if (box.lines > 0) box.text += kLineBreak;
        box.text += line;
        ++box.lines;
        box.written = true;
    }
    void SetText(ControlId memo, const std::string& text) override { Write(memo, text); }
    void ShowMessage(std::string_view text) override { message_ = text; }

    // {texts: the boxes the handler wrote, by name; message: its message, if any}.
    val Outcome() const {
        val texts = val::object();
        for (std::size_t i = 0; i < kMemos.size(); ++i)
            if (memos_[i] && memos_[i]->written) texts.set(String(form::LayoutOf(kMemos[i]).name), memos_[i]->text);
        val outcome = val::object();
        outcome.set("texts", texts);
        if (message_) outcome.set("message", *message_);
        return outcome;
    }

private:
    struct Box {
        explicit Box(std::string initial = {}) : text(std::move(initial)) {
            lines = text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        }
        std::string text;
        int lines = 0;
        bool written = false;
    };

    static constexpr std::array<ControlId, 2> kMemos = {ControlId::Memo1, ControlId::Memo2};

    static std::optional<std::size_t> MemoIndex(ControlId id) {
        const auto found = std::find(kMemos.begin(), kMemos.end(), id);
        if (found == kMemos.end()) return std::nullopt;
        return static_cast<std::size_t>(found - kMemos.begin());
    }
    std::string PageText(ControlId id) const { return readText_(std::string(form::LayoutOf(id).name)).as<std::string>(); }
    // A box's text is read from the page when first needed: a long schedule in
    // Memo1 is not copied for a click that only replaces it.
    const Box* MemoBox(ControlId id) const {
        const auto index = MemoIndex(id);
        if (!index) return nullptr;
        std::optional<Box>& box = memos_[*index];
        if (!box) box.emplace(PageText(id));
        return &*box;
    }
    Box& MemoBox(ControlId memo) { return const_cast<Box&>(*std::as_const(*this).MemoBox(memo)); }
    void Write(ControlId memo, const std::string& text) {
        std::optional<Box>& box = memos_[*MemoIndex(memo)];
        box.emplace(text);
        box->written = true;
    }

    const val& readText_;
    mutable std::optional<Box> memos_[2];
    std::optional<std::string> message_;
};

core::FormatSettings Settings(const std::string& decimalSeparator, const std::string& thousandSeparator) {
    core::FormatSettings settings;
    settings.decimalSeparator = decimalSeparator;
    settings.thousandSeparator = thousandSeparator;
    return settings;
}

// Runs one handler on the page's texts and hands back what it wrote, its message,
// and the error dialog's text if an error left it.
val RunHandler(const std::string& handler, const val& readText, const std::string& decimalSeparator,
               const std::string& thousandSeparator) {
    PageView view(readText);
    const core::FormatSettings settings = Settings(decimalSeparator, thousandSeparator);
    std::optional<std::string> errorMessage;
    try {
        for (const HandlerBinding& binding : kHandlers)
            if (binding.handler == handler) binding.run(view, settings);
    } catch (const core::Exception& error) {
        errorMessage = error.Message();
    } catch (const std::exception& error) {
        errorMessage = error.what();
    }
    val outcome = view.Outcome();
    if (errorMessage) outcome.set("error", form::ErrorDialogText(*errorMessage, kLineBreak));
    return outcome;
}

}  // namespace

EMSCRIPTEN_BINDINGS(sporenie) {
    emscripten::function("windowDescription", &WindowDescription);
    emscripten::function("dialogDescriptions", &DialogDescriptions);
    emscripten::function("runHandler", &RunHandler);
}
