// The page's WebAssembly module: the window description and the two dialogs for
// the page to attach its controls to, and the handlers run through the shared
// runner on the texts the page hands in. Texts cross as UTF-8 bytes in both
// directions, each copied in one go; no number the user sees ever does.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/extended.h"
#include "form/chart.h"
#include "form/dialogs.h"
#include "form/form1_layout.h"
#include "form/handlers.h"
#include "form/print_summary.h"
#include "form/runner.h"
#include "form/schedule_table.h"
#include "form/texts.h"
#include "window_digest.h"

namespace {

using emscripten::val;
using form::ControlId;
using form::ControlKind;

// The desktop program's file name: the dialogs carry the same caption there and here.
constexpr std::string_view kProgramFileName = "sporenie";

// The page shows line breaks as LF.
constexpr std::string_view kLineBreak = "\n";

// A text for the page, decoded by the browser from the module's memory in one pass.
val String(std::string_view text) {
    static const val decoder = val::global("TextDecoder").new_();
    const auto bytes = reinterpret_cast<const unsigned char*>(text.data());
    return decoder.call<val>("decode", val(emscripten::typed_memory_view(text.size(), bytes)));
}

// A text from the page, encoded by the browser straight into the module's memory.
// A lone surrogate becomes U+FFFD, so that every text is well-formed UTF-8 and a
// message quotes what the field shows. Room is made for one byte a UTF-16 unit
// (all a text of ASCII takes), and for the rest as encodeInto reports how many
// bytes the units read so far took, so that a huge paste costs what it needs.
std::string TextOf(const val& text) {
    static const val encoder = val::global("TextEncoder").new_();
    const std::size_t units = text["length"].as<std::size_t>();
    std::string bytes;
    std::size_t read = 0;
    std::size_t written = 0;
    std::size_t room = units;
    val rest = text;
    while (true) {
        bytes.resize(written);
        bytes.reserve(written + room);
        bytes.resize(written + room);
        const auto target = reinterpret_cast<unsigned char*>(bytes.data()) + written;
        const val result = encoder.call<val>("encodeInto", rest, val(emscripten::typed_memory_view(room, target)));
        read += result["read"].as<std::size_t>();
        written += result["written"].as<std::size_t>();
        if (read >= units) break;
        // Bytes for the units left at the rate so far, and room for one more
        // character of up to four bytes, so that every round gets further.
        room = static_cast<std::size_t>(std::uint64_t{units - read} * written / std::max<std::size_t>(read, 1)) + 4;
        rest = text.call<val>("substring", read);
    }
    bytes.resize(written);
    return bytes;
}

val Strings(std::span<const std::string_view> texts) {
    val array = val::array();
    for (std::string_view text : texts) array.call<void>("push", String(text));
    return array;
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

std::optional<form::Handler> ClickHandler(ControlId button) {
    for (const form::ButtonBinding& binding : form::kButtonBindings)
        if (binding.button == button) return binding.onClick;
    return std::nullopt;
}

val ControlDescription(const form::ControlLayout& control) {
    val description = val::object();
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
    if (const auto label = form::LabelOf(control.id)) description.set("label", String(form::LayoutOf(*label).name));
    if (ClickHandler(control.id)) description.set("onClick", true);
    return description;
}

// The window Form1 as the page builds it: its settings, its controls in creation
// order (each input with the label naming it, each bound button marked), and the
// dialogs' caption.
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

// The fingerprint of the description that the page's window, written from it at
// build time, carries too.
val WindowDigest() { return String(web::WindowDigestText()); }

// A dialog as the page shows it: its symbol, its buttons in order with their
// captions ('&' before the access key) and whether each ends the program, the
// index of the default button, and whether Escape or closing ends the program.
val DialogDescription(const form::DialogDescription& dialog) {
    val buttons = val::array();
    for (const form::DialogButton& button : dialog.buttons) {
        val description = val::object();
        description.set("caption", String(button.caption));
        description.set("endsProgram", button.outcome == form::Outcome::EndProgram);
        buttons.call<void>("push", description);
    }
    val description = val::object();
    description.set("errorSymbol", dialog.symbol == form::DialogSymbol::Error);
    description.set("buttons", buttons);
    description.set("defaultButton", dialog.defaultButton);
    description.set("dismissEndsProgram", dialog.dismissed == form::Outcome::EndProgram);
    return description;
}

val DialogDescriptions() {
    val dialogs = val::object();
    dialogs.set("information", DialogDescription(form::kInformation));
    dialogs.set("error", DialogDescription(form::kErrorDialog));
    dialogs.set("outOfMemoryText", String(form::ErrorDialogText(form::kOutOfMemoryMessage, kLineBreak)));
    return dialogs;
}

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

// The last click's schedule (rows written before an error included) and the
// chart last laid out from it, for the panel and the table beside the window.
form::ScheduleRows lastSchedule;
unsigned scheduleVersion = 0;
form::chart::Picture lastPicture;

void KeepSchedule(const form::ScheduleRows& rows) {
    form::ScheduleRows kept = rows;
    lastSchedule = std::move(kept);
    lastPicture = {};
    ++scheduleVersion;
}

core::FormatSettings Settings(const val& decimalSeparator, const val& thousandSeparator) {
    core::FormatSettings settings;
    settings.decimalSeparator = TextOf(decimalSeparator);
    settings.thousandSeparator = TextOf(thousandSeparator);
    return settings;
}

// Runs a handler through the shared runner and hands back what it wrote, its
// message, and the error dialog's text if an error ended it. Every click ends
// so: memory running out while the outcome is put together (a huge paste quoted
// in the error's message and in the dialog's text) ends in the error dialog of
// running out of memory, with the boxes as the handler left them where that
// still fits.
//
// The rows of a click on "Prepočítaj" are kept for the chart and the table
// beside the window. A quiet run (inputs opened from a link) is one that may
// open no dialog: if it would, it hands back null and changes nothing.
val Run(form::Handler handler, const val& readText, const val& decimalSeparator,
        const val& thousandSeparator, bool quiet = false) {
    PageView view(readText);
    const bool schedule = handler == &form::Button1Click;
    try {
        const auto errorMessage = form::RunHandler(handler, view, Settings(decimalSeparator, thousandSeparator));
        val outcome = view.Outcome();
        if (quiet && (errorMessage || view.HasMessage())) return val::null();
        if (errorMessage) outcome.set("error", String(form::ErrorDialogText(*errorMessage, kLineBreak)));
        if (schedule) KeepSchedule(view.Schedule());
        return outcome;
    } catch (const std::bad_alloc&) {
        // Whatever this attempt held has been freed on the way out.
    }
    if (quiet) return val::null();
    val outcome = val::object();
    try {
        outcome = view.Outcome();
        if (schedule) KeepSchedule(view.Schedule());
    } catch (const std::bad_alloc&) {
        outcome.set("texts", val::object());
    }
    outcome.set("error", String(form::ErrorDialogText(form::kOutOfMemoryMessage, kLineBreak)));
    return outcome;
}

// The window's creation: OnCreate's handler.
val CreateWindow(const val& readText, const val& decimalSeparator, const val& thousandSeparator) {
    return Run(form::kCreateHandler, readText, decimalSeparator, thousandSeparator);
}

// A click on the named button: its OnClick handler. A name bound to none runs nothing.
val Click(const std::string& button, const val& readText, const val& decimalSeparator,
          const val& thousandSeparator) {
    for (const form::ControlLayout& control : form::kControls)
        if (control.name == button)
            if (const auto handler = ClickHandler(control.id))
                return Run(*handler, readText, decimalSeparator, thousandSeparator);
    val nothing = val::object();
    nothing.set("texts", val::object());
    return nothing;
}

// A click on "Prepočítaj" with the texts of an opened link: its outcome as
// click gives it, or null where it would open a dialog (nothing is changed then).
val QuietClick(const std::string& button, const val& readText, const val& decimalSeparator,
               const val& thousandSeparator) {
    for (const form::ControlLayout& control : form::kControls)
        if (control.name == button)
            if (const auto handler = ClickHandler(control.id))
                return Run(*handler, readText, decimalSeparator, thousandSeparator, true);
    return val::null();
}

// The chart and the table of the last schedule, as the page draws and lists them.

std::string_view InkName(form::chart::Ink ink) {
    using form::chart::Ink;
    switch (ink) {
        case Ink::Background: return "background";
        case Ink::Text: return "text";
        case Ink::Axis: return "axis";
        case Ink::Grid: return "grid";
        case Ink::Balance: return "balance";
        case Ink::Deposited: return "deposited";
        case Ink::Interest: return "interest";
        case Ink::Cursor: return "cursor";
    }
    return {};
}

// x0, y0, x1, y1, ... copied out of the module's memory in one go.
val Coordinates(const std::vector<form::chart::Point>& points) {
    static_assert(sizeof(form::chart::Point) == 2 * sizeof(double));
    const auto first = reinterpret_cast<const double*>(points.data());
    return val::global("Float64Array").new_(val(emscripten::typed_memory_view(2 * points.size(), first)));
}

val RectOf(const form::chart::Rect& rect) {
    val box = val::object();
    box.set("left", rect.left);
    box.set("top", rect.top);
    box.set("width", rect.width);
    box.set("height", rect.height);
    return box;
}

val PictureOf(const form::chart::Picture& picture) {
    val areas = val::array();
    for (const auto& area : picture.areas) {
        val item = val::object();
        item.set("points", Coordinates(area.outline));
        item.set("ink", String(InkName(area.ink)));
        areas.call<void>("push", item);
    }
    val segments = val::array();
    for (const auto& segment : picture.segments) {
        val item = val::object();
        item.set("x1", segment.from.x);
        item.set("y1", segment.from.y);
        item.set("x2", segment.to.x);
        item.set("y2", segment.to.y);
        item.set("ink", String(InkName(segment.ink)));
        item.set("dashed", segment.stroke == form::chart::Stroke::Dashed);
        item.set("width", segment.width);
        segments.call<void>("push", item);
    }
    val polylines = val::array();
    for (const auto& line : picture.polylines) {
        val item = val::object();
        item.set("points", Coordinates(line.points));
        item.set("ink", String(InkName(line.ink)));
        item.set("dashed", line.stroke == form::chart::Stroke::Dashed);
        item.set("width", line.width);
        polylines.call<void>("push", item);
    }
    val texts = val::array();
    for (const auto& text : picture.texts) {
        val item = val::object();
        item.set("text", String(text.text));
        item.set("box", RectOf(text.box));
        item.set("align", String(text.align == form::chart::Align::Start    ? "start"
                                 : text.align == form::chart::Align::Middle ? "middle"
                                                                            : "end"));
        item.set("size", text.pixelSize);
        item.set("bold", text.bold);
        texts.call<void>("push", item);
    }
    val result = val::object();
    result.set("width", picture.width);
    result.set("height", picture.height);
    result.set("periods", static_cast<double>(picture.periods));
    result.set("plot", RectOf(picture.plot));
    result.set("areas", areas);
    result.set("segments", segments);
    result.set("polylines", polylines);
    result.set("texts", texts);
    return result;
}

// Each ink's colour as red, green, blue and opacity (0 to 1).
val ChartColours() {
    using form::chart::Ink;
    val colours = val::object();
    for (const Ink ink : {Ink::Background, Ink::Text, Ink::Axis, Ink::Grid, Ink::Balance, Ink::Deposited,
                          Ink::Interest, Ink::Cursor}) {
        const form::chart::Rgba c = form::chart::Colour(ink);
        val colour = val::array();
        colour.call<void>("push", c.r);
        colour.call<void>("push", c.g);
        colour.call<void>("push", c.b);
        colour.call<void>("push", c.a / 255.0);
        colours.set(String(InkName(ink)), colour);
    }
    return colours;
}

// The chart of the last schedule in an area of width x height; measure(text,
// pixelSize) gives a text's width in the page's font.
val ChartPicture(double width, double height, const val& measure) {
    lastPicture = form::chart::Layout(lastSchedule, width, height, [&measure](std::string_view text, double size) {
        return measure(String(text), size).as<double>();
    });
    return PictureOf(lastPicture);
}

// What a chosen period adds to the picture last laid out.
val ChartCursor(double period) {
    if (!(period >= 1)) return PictureOf({});
    return PictureOf(form::chart::CursorOverlay(lastPicture, lastSchedule, static_cast<std::size_t>(period)));
}

// The period under x in the picture last laid out; 0 for none.
double ChartPeriodAt(double x) {
    const auto period = form::chart::PeriodAt(lastPicture, x);
    return period ? static_cast<double>(*period) : 0;
}

// The keyboard cursor after a key ("ArrowLeft", "Home", ...); 0 for none.
double ChartMoveCursor(double cursor, const std::string& key) {
    using form::chart::CursorKey;
    std::optional<CursorKey> move;
    if (key == "ArrowLeft") move = CursorKey::Left;
    if (key == "ArrowRight") move = CursorKey::Right;
    if (key == "Home") move = CursorKey::Home;
    if (key == "End") move = CursorKey::End;
    if (key == "PageUp") move = CursorKey::PageUp;
    if (key == "PageDown") move = CursorKey::PageDown;
    std::optional<std::size_t> from;
    if (cursor >= 1) from = static_cast<std::size_t>(cursor);
    if (!move) return cursor;
    const auto to = form::chart::MoveCursor(from, *move, lastSchedule.Periods());
    return to ? static_cast<double>(*to) : 0;
}

val ScheduleSummary() {
    val summary = val::object();
    summary.set("version", scheduleVersion);
    summary.set("periods", static_cast<double>(lastSchedule.Periods()));
    summary.set("title", lastSchedule.Empty() ? String("") : String(form::chart::Title(lastSchedule.typed)));
    summary.set("chartName", String(form::chart::kAccessibleName));
    summary.set("description", String(form::chart::Description(lastSchedule)));
    return summary;
}

val PeriodReadout(double period) {
    if (!(period >= 1) || period > static_cast<double>(lastSchedule.Periods())) return String("");
    return String(form::PeriodReadout(lastSchedule, static_cast<std::size_t>(period)));
}

// {header, periods: [[4 cells]...], totals: [[label, amount]...]}: every
// period, or those of the summary (form/print_summary.h).
val TableOf(bool summary) {
    const form::ScheduleTable table = form::BuildTable(lastSchedule);
    val header = val::array();
    for (const char* cell : form::ScheduleTable::kHeader) header.call<void>("push", String(cell));
    val periods = val::array();
    const auto addRow = [&periods](const std::array<std::string, 4>& row) {
        val cells = val::array();
        for (const std::string& cell : row) cells.call<void>("push", String(cell));
        periods.call<void>("push", cells);
    };
    if (summary) {
        for (const std::size_t period : form::print::SummaryPeriods(table.periods.size(), form::print::kPagePrintLimit))
            addRow(table.periods[period - 1]);
    } else {
        for (const auto& row : table.periods) addRow(row);
    }
    val totals = val::array();
    for (const auto& [label, amount] : table.totals) {
        val cells = val::array();
        cells.call<void>("push", String(label));
        cells.call<void>("push", String(amount));
        totals.call<void>("push", cells);
    }
    val result = val::object();
    result.set("header", header);
    result.set("periods", periods);
    result.set("totals", totals);
    return result;
}

val ScheduleTableOf() { return TableOf(false); }
val SummaryTableOf() { return TableOf(true); }

// How the last schedule prints on the page: in full up to the limit, else as a
// summary; the pages the whole would take, and the summary's texts.
val PrintPlan() {
    using namespace form::print;
    const std::size_t periods = lastSchedule.Periods();
    const std::size_t totals = form::BuildTable(lastSchedule).totals.size();
    const std::size_t pages = PagePrintPages(periods + totals);
    val plan = val::object();
    plan.set("summary", periods > kPagePrintLimit);
    plan.set("pages", static_cast<double>(pages));
    plan.set("question", String(SummaryQuestion(periods, pages, kPagePrintLimit)));
    plan.set("heading", String(SummaryHeading(periods, pages)));
    plan.set("tableNote", String(SummaryTableNote(periods, kPagePrintLimit)));
    plan.set("caption", String(form::text::kSummaryCaption));
    plan.set("printButton", String(form::text::kSummaryButton));
    plan.set("cancelButton", String(form::text::kCancelButton));
    return plan;
}

val ScheduleTabSeparated() { return String(form::TabSeparated(form::BuildTable(lastSchedule))); }

// The CSV file's bytes, byte-order mark first.
val ScheduleCsv() {
    const std::string csv = form::Csv(form::BuildTable(lastSchedule), lastSchedule.settings);
    const auto bytes = reinterpret_cast<const unsigned char*>(csv.data());
    return val::global("Uint8Array").new_(val(emscripten::typed_memory_view(csv.size(), bytes)));
}

}  // namespace

// Start-up, before the page is handed the module: the arithmetic rules first, as
// in every program of the system.
int main() {
    core::ApplyArithmeticRules();
    return 0;
}

EMSCRIPTEN_BINDINGS(sporenie) {
    emscripten::function("windowDescription", &WindowDescription);
    emscripten::function("windowDigest", &WindowDigest);
    emscripten::function("dialogDescriptions", &DialogDescriptions);
    emscripten::function("createWindow", &CreateWindow);
    emscripten::function("click", &Click);
    emscripten::function("quietClick", &QuietClick);
    emscripten::function("scheduleSummary", &ScheduleSummary);
    emscripten::function("periodReadout", &PeriodReadout);
    emscripten::function("scheduleTable", &ScheduleTableOf);
    emscripten::function("summaryTable", &SummaryTableOf);
    emscripten::function("printPlan", &PrintPlan);
    emscripten::function("scheduleTabSeparated", &ScheduleTabSeparated);
    emscripten::function("scheduleCsv", &ScheduleCsv);
    emscripten::function("chartColours", &ChartColours);
    emscripten::function("chartPicture", &ChartPicture);
    emscripten::function("chartCursor", &ChartCursor);
    emscripten::function("chartPeriodAt", &ChartPeriodAt);
    emscripten::function("chartMoveCursor", &ChartMoveCursor);
}
