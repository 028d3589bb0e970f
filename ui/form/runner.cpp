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
        if (&line != &lines.front()) text += '\n';
        text += line;
    }
    return text;
}

std::string BufferedView::Text(ControlId id) const {
    ShowMemoChanges();
    return ControlText(id);
}

void BufferedView::ClearLines(ControlId memo) {
    pending_[IndexOf(memo)] = {.replaces = true, .lines = {}};
}

void BufferedView::AddLine(ControlId memo, std::string line) {
    pending_[IndexOf(memo)].lines.push_back(std::move(line));
}

void BufferedView::SetText(ControlId memo, const std::string& text) {
    pending_[IndexOf(memo)] = {.replaces = true, .lines = {}};
    if (!text.empty()) pending_[IndexOf(memo)].lines.push_back(text);
}

void BufferedView::ShowMessage(std::string_view text) {
    ShowMemoChanges();
    ShowInformation(text);
}

void BufferedView::ShowMemoChanges() const {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (!pending_[i].Pending()) continue;
        const MemoChange change = std::exchange(pending_[i], {});
        WriteMemo(kControls[i].id, change);
    }
}

std::optional<std::string> RunHandler(Handler handler, BufferedView& view, core::FormatSettings settings) {
    std::optional<std::string> errorMessage;
    try {
        handler(view, settings);
    } catch (const core::Exception& error) {
        errorMessage = error.Message();
    } catch (const std::bad_alloc&) {
        errorMessage = std::string(kOutOfMemoryMessage);
    } catch (const std::exception& error) {
        errorMessage = error.what();
    }
    view.ShowMemoChanges();
    return errorMessage;
}

}  // namespace form
