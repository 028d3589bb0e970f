#pragma once
// The window "Úloha o sporení": form::solver's fields on the desktop's own
// controls, in a resizable window of its own beside the main one, not modal.
// Laid out from the font's metrics, each field after its caption's label (so
// that screen readers name it by the caption), in the description's tab order;
// Tab and Shift+Tab go round the fields, Enter in any of them presses
// "Vypočítaj", Escape closes the window (it hides). It computes nothing itself:
// the fields' texts go to form::solver::Compute, whose answer, message and
// working it shows, announcing each change to screen readers.

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "core/number_text.h"
#include "form/solver_form.h"
#include "win32/window_font.h"

namespace win32 {

class SolverWindow {
public:
    // The window is created hidden, its font the message font as it is.
    SolverWindow(std::function<core::FormatSettings()> readFormatSettings, const LOGFONTW& messageFont);
    ~SolverWindow();
    SolverWindow(const SolverWindow&) = delete;
    SolverWindow& operator=(const SolverWindow&) = delete;

    HWND Handle() const { return frame_; }
    HWND Field(form::solver::FieldId id) const { return fields_[static_cast<std::size_t>(id)]; }
    // The label before a field; nullptr for the button and the message.
    HWND Label(form::solver::FieldId id) const { return labels_[static_cast<std::size_t>(id)]; }

    // Puts the inputs into the fields, the answer, message and working cleared.
    void Fill(const form::solver::Inputs& inputs);
    form::solver::Inputs Read() const;

    // Shows the window beside main (or raises it if shown) and gives the focus to
    // the field that had it, at first to "Hľadám".
    void ShowBeside(HWND main);

    // What "Vypočítaj" does.
    void Compute();

    // Tab, Shift+Tab, Enter and Escape for the fields; true when it took msg.
    bool TranslateDialogMessage(MSG& msg);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateFields();
    void Layout(int clientWidth, int clientHeight);
    void SoughtChanged();
    void SetText(form::solver::FieldId id, const std::string& text, DWORD announcement);
    form::solver::Sought Sought() const;

    // The layout's measures in the font, in pixels.
    struct Measures {
        int marginX, marginY, gapX, rowGap, fieldHeight, labelWidth, fieldWidth, unitWidth, buttonWidth,
            buttonHeight, lineHeight;
    };

    std::function<core::FormatSettings()> readFormatSettings_;
    core::FormatSettings formatSettings_;
    HFONT font_ = nullptr;
    Measures measures_{};
    HWND frame_ = nullptr;
    std::array<HWND, form::solver::kSolverFields.size()> fields_{};
    std::array<HWND, form::solver::kSolverFields.size()> labels_{};
    std::array<HWND, form::solver::kSolverFields.size()> units_{};
    HWND lastFocus_ = nullptr;
};

}  // namespace win32
