#include "clicks.h"

#include <array>
#include <new>
#include <optional>
#include <string_view>

#include "descriptions.h"
#include "form/dialogs.h"
#include "form/form1_layout.h"
#include "form/runner.h"
#include "last_schedule.h"
#include "text_bridge.h"

namespace web {
namespace {

using emscripten::val;
using form::ControlId;

// The window as one handler sees it. The page's texts are read when the handler
// asks for them (a long schedule in Memo1 is not copied for a click that only
// replaces it); what the handler writes into a box is kept and handed back when
// it has ended, so that the page puts each box's text in with one assignment.
// A page cannot wait inside a handler: the message is kept too, and its dialog
// opens when the handler has returned (showing it is always its last step).
class PageView final : public form::BufferedView {
public:
    explicit PageView(const val& readText) : readText_(readText) {}

    // {texts: each box the handler wrote, by name; message: its message, if any}.
    val Outcome() const {
        val texts = val::object();
        for (const form::ControlLayout& control : form::kControls)
            if (const auto& text = written_[form::IndexOf(control.id)]) texts.set(String(control.name), String(*text));
        val outcome = val::object();
        outcome.set("texts", texts);
        if (message_) outcome.set("message", String(*message_));
        return outcome;
    }
    bool HasMessage() const { return message_.has_value(); }

private:
    std::string ControlText(ControlId id) const override {
        if (const auto& text = written_[form::IndexOf(id)]) return *text;
        return TextOf(readText_(String(form::LayoutOf(id).name)));
    }
    void WriteMemo(ControlId memo, const form::MemoChange& change) const override {
        written_[form::IndexOf(memo)] =
            form::AppendLines(change.replaces ? std::string() : ControlText(memo), change.lines, kLineBreak);
    }
    void ShowInformation(std::string_view text) override { message_ = text; }

    const val& readText_;
    mutable std::array<std::optional<std::string>, form::kControlCount> written_;
    std::optional<std::string> message_;
};

// Runs a handler through the shared runner. Every click ends so: memory running
// out while the outcome is put together (a huge paste quoted in the error's
// message and in the dialog's text) ends in the error dialog of running out of
// memory, with the boxes as the handler left them where that still fits.
//
// A run that began a schedule afresh (the runner says so) keeps its rows for
// the chart and the table beside the window, and its outcome says so
// (scheduleChanged). A quiet run (inputs opened from a link) is one that may
// open no dialog: if it would, it hands back null and changes nothing.
val Run(form::Handler handler, const val& readText, const val& decimalSeparator,
        const val& thousandSeparator, bool quiet = false) {
    PageView view(readText);
    const auto keepSchedule = [&view](val& outcome) {
        const bool schedule = view.LastChanges().schedule;
        if (schedule) KeepSchedule(view.Schedule());
        outcome.set("scheduleChanged", schedule);
    };
    try {
        const auto errorMessage = form::RunHandler(handler, view, Settings(decimalSeparator, thousandSeparator));
        val outcome = view.Outcome();
        if (quiet && (errorMessage || view.HasMessage())) return val::null();
        if (errorMessage) outcome.set("error", String(form::ErrorDialogText(*errorMessage, kLineBreak)));
        keepSchedule(outcome);
        return outcome;
    } catch (const std::bad_alloc&) {
        // Whatever this attempt held has been freed on the way out.
    }
    if (quiet) return val::null();
    val outcome = val::object();
    try {
        outcome = view.Outcome();
        keepSchedule(outcome);
    } catch (const std::bad_alloc&) {
        outcome.set("texts", val::object());
        outcome.set("scheduleChanged", false);
    }
    outcome.set("error", String(form::ErrorDialogText(form::kOutOfMemoryMessage, kLineBreak)));
    return outcome;
}

std::optional<form::Handler> HandlerOf(const std::string& button) {
    for (const form::ControlLayout& control : form::kControls)
        if (control.name == button) return ClickHandler(control.id);
    return std::nullopt;
}

}  // namespace

core::FormatSettings Settings(const val& decimalSeparator, const val& thousandSeparator) {
    core::FormatSettings settings;
    settings.decimalSeparator = TextOf(decimalSeparator);
    settings.thousandSeparator = TextOf(thousandSeparator);
    return settings;
}

val CreateWindow(const val& readText, const val& decimalSeparator, const val& thousandSeparator) {
    return Run(form::kCreateHandler, readText, decimalSeparator, thousandSeparator);
}

val Click(const std::string& button, const val& readText, const val& decimalSeparator,
          const val& thousandSeparator) {
    if (const auto handler = HandlerOf(button)) return Run(*handler, readText, decimalSeparator, thousandSeparator);
    val nothing = val::object();
    nothing.set("texts", val::object());
    nothing.set("scheduleChanged", false);
    return nothing;
}

val QuietClick(const std::string& button, const val& readText, const val& decimalSeparator,
               const val& thousandSeparator) {
    if (const auto handler = HandlerOf(button))
        return Run(*handler, readText, decimalSeparator, thousandSeparator, true);
    return val::null();
}

}  // namespace web
