#pragma once
// The dialogs' read-only text box: a window class of our own that shows a text of
// any length, wrapped at the box's width, and lets it be selected and copied.

#include <windows.h>

namespace win32 {

// The box's window class, registered on first use. The system's multi-line edit
// control wraps a long unbroken run in time that grows faster than the square of
// its length (under Wine 16 KB took 36 s), so the box is our own: it wraps at a
// blank where one fits and anywhere otherwise, in time linear in the text's
// length; draws only what is in sight; scrolls by lines with the scroll bar, the
// wheel and the arrow and page keys. Ctrl+A (or EM_SETSEL 0, -1) selects the whole
// text; Ctrl+C, Ctrl+Insert and WM_COPY copy a selected text, once per key press,
// with the box as the clipboard's owner, and leave the clipboard as it was when
// the copy cannot be made. WM_SETTEXT, WM_GETTEXT, WM_SETFONT and
// EM_GETLINECOUNT work as on an edit control.
const wchar_t* TextBoxClass();

}  // namespace win32
