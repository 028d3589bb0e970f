#pragma once
// The window Form1 on the desktop's own controls: built from the window
// description (form::kWindow, form::kControls), its buttons running the handlers
// of form::kButtonBindings through form::RunHandler. It moves texts between the
// controls and the handlers and shows the dialogs; it computes nothing itself.

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "form/commands.h"
#include "form/dialogs.h"
#include "form/runner.h"
#include "win32/chart_window.h"
#include "win32/message_dialog.h"
#include "win32/solver_window.h"
#include "win32/window_font.h"

namespace win32 {

// The running executable's full path, whose file name gives the dialogs' caption.
std::wstring ExecutablePath();

// The user's locale and the running program's file name.
form::Surroundings UserSurroundings();

class TForm1 final : public form::BufferedView {
public:
    // Creates the window with all its controls, hidden; FormCreate has run.
    // The message font is read here, for the window's one font made from it, and
    // again for each dialog, which shows it as it is.
    explicit TForm1(form::Surroundings surroundings = UserSurroundings(), DialogFunction showDialog = MessageDialog,
                    MessageFontSource readMessageFont = ReadMessageFont);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }
    HWND Control(form::ControlId id) const { return controls_[form::IndexOf(id)]; }
    void Show();

    // Tab, Shift+Tab, Enter and Escape for the controls, this window's and the
    // solver's; true when it took msg.
    bool TranslateDialogMessage(MSG& msg);

    // The window "Graf sporenia" of the last schedule, opened from Memo1's context
    // menu, Ctrl+G in Memo1 and the system menu; made on first opening.
    void OpenChart();
    ChartWindow* Chart() const { return chart_.get(); }

    // The window "Úloha o sporení", opened from Memo1's context menu, Ctrl+U in
    // Memo1 and the system menu; made on first opening. Opened while hidden, it
    // takes this window's inputs afresh; while shown, it is only raised.
    void OpenSolver();
    SolverWindow* Solver() const { return solver_.get(); }

    // Memo1's context menu, asked for with WM_CONTEXTMENU's lParam at (the
    // pointer's place, or the keyboard), and what its chosen item does.
    void ShowMemo1Menu(LPARAM at);
    void RunMemo1Command(UINT command);
    // Carries out one of the teaching tools' commands from this window.
    void RunCommand(form::CommandId command);

protected:
    std::string ControlText(form::ControlId id) const override;
    void WriteMemo(form::ControlId memo, const form::MemoChange& change) const override;
    void ShowInformation(std::string_view text) override;
    void Changed(const form::Changes& changes) override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND CreateControl(const form::ControlLayout& entry);
    void StackInTabOrder();
    void OnActivate(bool active);
    void OnButtonClicked(HWND button);
    void Run(form::Handler handler);
    void Present(const form::DialogDescription& dialog, std::string_view text);
    std::wstring Caption() const;  // the dialogs'
    ExportSurroundings Exports() const;

    form::Surroundings surroundings_;
    DialogFunction showDialog_;
    MessageFontSource readMessageFont_;
    core::FormatSettings formatSettings_;
    HFONT font_ = nullptr;
    HWND window_ = nullptr;
    std::array<HWND, form::kControlCount> controls_{};
    HWND lastFocus_ = nullptr;  // the control to give the focus back to on activation
    std::unique_ptr<ChartWindow> chart_;
    std::unique_ptr<SolverWindow> solver_;
};

// Runs the event loop until the window is closed; returns the exit code.
int RunMessageLoop(TForm1& form);

}  // namespace win32
