#pragma once
// Memo1's context menu and what the chart window's shares with it. A read-only
// edit's own menu cannot be extended, so Memo1's is made here: the items the
// system's menu of a read-only edit has, enabled as it enables them, then
// "Graf…", the schedule's three ways out (schedule_export.h) and "Úloha o sporení…".

#include <windows.h>

#include <functional>

#include "form/schedule_rows.h"
#include "win32/commands.h"

namespace win32 {

// The edit items' command identifiers, clear of the window's own and of the
// teaching tools' (win32/commands.h).
inline constexpr UINT kUndoCommand = 0x7001;
inline constexpr UINT kCutCommand = 0x7002;
inline constexpr UINT kCopyCommand = 0x7003;
inline constexpr UINT kPasteCommand = 0x7004;
inline constexpr UINT kDeleteCommand = 0x7005;
inline constexpr UINT kSelectAllCommand = 0x7006;

// Memo1's menu for the read-only box memo: "Späť", "Vystrihnúť", "Kopírovať",
// "Prilepiť", "Odstrániť", "Vybrať všetko" (only copying a selection and selecting
// what is not yet all selected are enabled), then the commands of Memo1's menu
// for rows ("Graf…" with its key Ctrl+G, the schedule's three, "Úloha o
// sporení…" with Ctrl+U). The caller
// destroys it.
HMENU CreateMemo1Menu(HWND memo, const form::ScheduleRows& rows);

// Carries out one of the standard items on the edit control; false if command is
// none of them.
bool RunEditCommand(HWND edit, UINT command);

// Where a context menu asked for with WM_CONTEXTMENU's lParam opens: at the
// pointer, or from the keyboard (Shift+F10, the menu key) below the caret when it
// is in sight in control, else at control's top left corner. Screen coordinates.
POINT ContextMenuPlace(HWND control, LPARAM at);

// Whether WM_CONTEXTMENU's lParam comes from the keyboard.
bool FromKeyboard(LPARAM at);

// The menu key asks for a context menu when released: where the default handling
// of its release sends no WM_CONTEXTMENU, the window is sent one from the keyboard.
// defaultHandling runs the window's default handling of the release.
LRESULT MenuKeyReleased(HWND window, const std::function<LRESULT()>& defaultHandling);

// Shows menu at place, owned by owner, until an item is chosen or the menu is
// dismissed; returns the chosen command, 0 for none. Adjacent separators, and
// separators at either end, are dropped first.
UINT TrackContextMenu(HMENU menu, HWND owner, POINT place);

// Adds the system menu's commands ("Graf…", "Úloha o sporení…") to window's, after a separator,
// before its last separator and "Zavrieť".
void AddChartToSystemMenu(HWND window);

}  // namespace win32
