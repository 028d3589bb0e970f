/*
 * Runs a handler against a view that queues writes to its boxes and collects schedule rows as they
 * come. Writes gather per box in pending_ until a flush hands each box its accumulated change in
 * one call; reading a control or showing a message flushes first. RunHandler resets the change
 * record, turns exceptions into a message, flushes, and then notifies the view.
 */
#include "form/runner.h"

#include <exception>
#include <new>
#include <utility>

#include "core/errors.h"
#include "form/dialogs.h"

namespace form {

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Compares addresses, not contents, so an empty first line still gets its break.
        if (&line != &lines.front()) text += '\n';
        text += line;
    }
    return text;
}

std::string AppendLines(std::string text, const std::vector<std::string>& lines, std::string_view lineBreak) {
    for (const std::string& line : lines) {
        if (!text.empty() || &line != &lines.front()) text += lineBreak;
        text += line;
    }
    return text;
}

std::string BufferedView::Text(ControlId id) const {
    ShowMemoChanges();
    return ControlText(id);
}

void BufferedView::ClearLines(ControlId memo) {
    changes_.boxes[IndexOf(memo)] = true;
    // Lines queued earlier for this box are dropped, since the replacement would wipe them anyway.
    pending_[IndexOf(memo)] = {.replaces = true, .lines = {}};
}

void BufferedView::AddLine(ControlId memo, std::string line) {
    changes_.boxes[IndexOf(memo)] = true;
    pending_[IndexOf(memo)].lines.push_back(std::move(line));
}

void BufferedView::SetText(ControlId memo, const std::string& text) {
    changes_.boxes[IndexOf(memo)] = true;
    pending_[IndexOf(memo)] = {.replaces = true, .lines = {}};
    // With empty text the change has no lines but still counts as pending, so the box is emptied.
    if (!text.empty()) pending_[IndexOf(memo)].lines.push_back(text);
}

void BufferedView::ShowMessage(std::string_view text) {
    ShowMemoChanges();
    ShowInformation(text);
}

void BufferedView::StartSchedule(const ScheduleInputs& typed, const core::FormatSettings& settings) {
    changes_.schedule = true;
    schedule_.typed = typed;
    schedule_.settings = settings;
    schedule_.deposit = 0;
    schedule_.balances.clear();
    schedule_.balances.shrink_to_fit();  // a long schedule's memory goes with it
    schedule_.totals = 0;
}

void BufferedView::AddBalance(core::Number balance, core::Number deposit) {
    // Each call overwrites the deposit, so the last one given stands for the whole schedule.
    schedule_.deposit = deposit;
    schedule_.balances.push_back(balance);
}

void BufferedView::AddTotal() { ++schedule_.totals; }

void BufferedView::ShowMemoChanges() const {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (!pending_[i].Pending()) continue;
        // Taking the change out resets the slot, so a later flush does not write the same lines
        // twice.
        const MemoChange change = std::exchange(pending_[i], {});
        WriteMemo(kControls[i].id, change);
    }
}

std::optional<std::string> RunHandler(Handler handler, BufferedView& view, core::FormatSettings settings) {
    std::optional<std::string> errorMessage;
    view.changes_ = {};
    try {
        handler(view, settings);
    } catch (const core::Exception& error) {
        errorMessage = error.Message();
    } catch (const std::bad_alloc&) {
        // Must precede the std::exception handler, which would otherwise catch this derived type
        // and return its own message.
        errorMessage = std::string(kOutOfMemoryMessage);
    } catch (const std::exception& error) {
        errorMessage = error.what();
    }
    // Reached after a caught error too, so lines written before the failure still appear.
    view.ShowMemoChanges();
    view.Changed(view.LastChanges());
    return errorMessage;
}

}  // namespace form
