#pragma once
// The window "Graf sporenia": the chart of the last schedule in a resizable,
// maximisable window of its own beside the main one, not modal. Its one child,
// the chart view, draws what form::chart::Layout returns for its size; a
// keyboard cursor (Left/Right, Home/End, PageUp/PageDown) or the pointer chooses
// a period, whose readout is drawn and announced to screen readers. Escape
// closes the window (it hides, and shows the next rows when opened again); its
// context menu saves the chart as a PNG picture and takes the schedule out.
//
// Screen readers learn of the chart through the view's accessible object (the
// system's standard one for a window, answering WM_GETOBJECT), which says more:
// the name "Graf sporenia", the role of a chart, a description with the last
// period's three amounts, and the chosen period's readout as its value, whose
// every change is announced as a change of value.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "form/chart_view.h"
#include "form/schedule_rows.h"
#include "win32/schedule_export.h"

namespace win32 {

class ChartAccessible;

class ChartWindow {
public:
    // rows: the main window's, which outlive this window. The window is created
    // hidden; the dialogs show through the main window's surroundings, the
    // schedule's messages under its caption, the picture's under this window's.
    ChartWindow(const form::ScheduleRows& rows, ExportSurroundings surroundings);
    ~ChartWindow();
    ChartWindow(const ChartWindow&) = delete;
    ChartWindow& operator=(const ChartWindow&) = delete;

    HWND Handle() const { return frame_; }
    HWND View() const { return view_; }

    // Shows the window beside main (or raises it if shown) and gives the chart the focus.
    void ShowBeside(HWND main);

    // The rows changed (a click on "Prepočítaj"): the cursor goes, all is laid out again.
    void RowsChanged();

    std::optional<std::size_t> Cursor() const { return chart_.Cursor(); }
    void SetCursor(std::optional<std::size_t> period);
    std::string Readout() const;  // empty without a chosen period

    // The chart as laid out for the view's present size, without the cursor.
    const form::chart::Picture& Picture() const { return chart_.Base(); }
    const form::ScheduleRows& Rows() const { return chart_.Rows(); }

    // Writes the chart as shown, without the cursor, to a PNG file under path:
    // whole or not at all (a temporary file in the same folder, renamed when
    // complete). Returns the reason when it could not be written.
    std::optional<std::wstring> SaveImage(const std::wstring& path) const;

    // The context menu, made afresh each time; the caller destroys it.
    HMENU CreateContextMenu() const;
    // Carries out a command of the context menu; false if it is none of them.
    bool RunCommand(UINT command);

private:
    LRESULT HandleFrameMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleViewMessage(UINT message, WPARAM wParam, LPARAM lParam);
    SIZE ViewSize() const;
    void CursorChanged();
    void Paint();
    bool OnKey(WPARAM key);
    void ShowContextMenu(LPARAM at);
    void AskAndSaveImage();

    form::chart::View chart_;
    ExportSurroundings surroundings_;
    HWND frame_ = nullptr;
    HWND view_ = nullptr;
    POINT pointer_{};  // where the pointer was last seen, on the screen
    ChartAccessible* accessible_ = nullptr;  // made on the first question, held until the view goes
    bool comStarted_ = false;
};

}  // namespace win32
