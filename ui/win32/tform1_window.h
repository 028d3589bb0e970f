#pragma once
// The window Form1 on the desktop's own controls: built from the window
// description (form::kWindow, form::kControls) and wired to the handlers of
// form/tform1.h. It moves texts between the controls and the handlers and shows
// what the handlers say; it computes nothing itself.

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "form/tform1.h"
#include "win32/locale_settings.h"
#include "win32/message_boxes.h"

namespace win32 {

// What the window takes from its surroundings; tests replace either.
struct Environment {
    // Read when the window is created and again on every settings-change broadcast.
    std::function<core::FormatSettings()> readSettings = ReadLocaleSettings;
    MessageBoxFunction messageBox = MessageDialog;
};

class TForm1 final : public form::FormView {
public:
    // Creates the window with all its controls, hidden; FormCreate has run.
    explicit TForm1(Environment environment = {});
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }
    HWND Control(form::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
    void Show();

    // Tab, Shift+Tab, Enter and Escape for the controls; true when it took msg.
    bool TranslateDialogMessage(MSG& msg);

    std::string Text(form::ControlId id) const override;
    void ClearLines(form::ControlId memo) override;
    void AddLine(form::ControlId memo, std::string line) override;
    void SetText(form::ControlId memo, const std::string& text) override;
    void ShowMessage(std::string_view text) override;

private:
    using Handler = void (*)(form::FormView&, const core::FormatSettings&);

    // A read-only box's lines as the handlers wrote them. They reach the control
    // in one go when a handler ends or a dialog opens.
    struct MemoLines {
        std::vector<std::string> lines;
        bool unwritten = false;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND CreateControl(const form::ControlLayout& entry);
    void StackInTabOrder();
    void OnActivate(bool active);
    void OnButtonClicked(HWND button);
    void RunHandler(Handler handler);
    void WriteMemos() const;

    Environment environment_;
    core::FormatSettings settings_;
    HFONT font_ = nullptr;
    HWND window_ = nullptr;
    std::array<HWND, form::kControlCount> controls_{};
    mutable std::array<MemoLines, form::kControlCount> memoLines_{};
    HWND lastFocus_ = nullptr;  // the control to give the focus back to on activation
};

// Runs the event loop until the window is closed; returns the exit code.
int RunMessageLoop(TForm1& form);

}  // namespace win32
