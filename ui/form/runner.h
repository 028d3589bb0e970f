#pragma once
// The one place where a handler runs, and the read-only boxes' buffer. Every
// layer runs every handler, FormCreate included, through RunHandler: an error the
// handler raises ends it there and comes back as the message to present, so that
// no error crosses a toolkit's event loop.
//
// What a handler writes into a read-only box is held back and shown in one go:
// when the handler ends, before a dialog opens, and before any control's text is
// read. The lines of one click thus appear together, and never later than a
// dialog that follows them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/handlers.h"

namespace form {

// A change to a read-only box not yet shown: its lines, to replace the box's text
// or to follow the lines already there.
struct MemoChange {
    bool replaces = false;
    std::vector<std::string> lines;

    // Whether there is anything to show: the box is replaced, or lines follow.
    bool Pending() const { return replaces || !lines.empty(); }
};

// Joins lines with LF between them.
std::string JoinLines(const std::vector<std::string>& lines);

// A read-only box's text with lines appended to it: lineBreak between each two
// lines, and between the text and the first line unless the text is empty. No
// lines leave the text as it is. Every layer that writes a box's text whole
// appends through this.
std::string AppendLines(std::string text, const std::vector<std::string>& lines, std::string_view lineBreak);

// What a run of a handler changed, beyond what the boxes show: the window updates
// what stands beside them from this, never from which handler ran.
struct Changes {
    bool schedule = false;                    // the schedule's rows began afresh (the chart, the table)
    std::array<bool, kControlCount> boxes{};  // the read-only boxes whose text was written

    bool Wrote(ControlId box) const { return boxes[IndexOf(box)]; }
};

// A FormView whose read-only boxes change through the buffer above; a layer
// implements the three toolkit operations below, and may follow Changed.
class BufferedView : public FormView {
public:
    std::string Text(ControlId id) const final;
    void ClearLines(ControlId memo) final;
    void AddLine(ControlId memo, std::string line) final;
    void SetText(ControlId memo, const std::string& text) final;
    void ShowMessage(std::string_view text) final;
    void StartSchedule(const ScheduleInputs& typed, const core::FormatSettings& settings) final;
    void AddBalance(core::Number balance, core::Number deposit) final;
    void AddTotal() final;

    // The rows of the last click on "Prepočítaj" (rows written before an error stay).
    const ScheduleRows& Schedule() const { return schedule_; }

    // Shows every box's held-back change.
    void ShowMemoChanges() const;

    // What the run of a handler under way, or the last one, has changed so far.
    const Changes& LastChanges() const { return changes_; }

protected:
    // A handler's run has ended, its boxes shown, before any error is presented.
    virtual void Changed(const Changes& changes) { (void)changes; }
    friend std::optional<std::string> RunHandler(Handler, BufferedView&, core::FormatSettings);

    virtual std::string ControlText(ControlId id) const = 0;
    virtual void WriteMemo(ControlId memo, const MemoChange& change) const = 0;
    virtual void ShowInformation(std::string_view text) = 0;

private:
    mutable std::array<MemoChange, kControlCount> pending_{};
    ScheduleRows schedule_;
    Changes changes_;  // since RunHandler began the run
};

// Runs handler on the view with the settings of this click, then shows the boxes'
// changes and tells the view what changed (BufferedView::Changed). Returns the
// message of the error that ended the handler, if one did: a core error,
// kOutOfMemoryMessage for std::bad_alloc, or any other standard exception's own
// message.
std::optional<std::string> RunHandler(Handler handler, BufferedView& view, core::FormatSettings settings);

}  // namespace form
