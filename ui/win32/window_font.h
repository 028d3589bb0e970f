#pragma once
// The window's one font, for the window and all its controls: the system's
// message font, made smaller where needed so that the layout still holds, that
// is, every control in its size for that font lies inside the client area and
// clear of every other control.

#include <windows.h>

#include <functional>
#include <string>

namespace win32 {

// The system's message font; the window takes it through a MessageFontSource,
// so that tests can hand it any font.
LOGFONTW ReadMessageFont();
using MessageFontSource = std::function<LOGFONTW()>;

// The message font's face at the largest pixel height, not above the message
// font's, at which the layout holds; if no height of that face does, the dialog
// face "MS Shell Dlg 2" at the largest that does; never below 8 pixels.
// The caller deletes the font.
HFONT CreateWindowFont(const LOGFONTW& messageFont);

// Whether every control, sized for the font, lies inside the client area and
// clear of the others.
bool LayoutHolds(HFONT font);

// The font's metrics on the window's display (the screen's for nullptr).
TEXTMETRICW FontMetrics(HWND window, HFONT font);

// A label's size for its text in the font: lines break only at the text's own
// line breaks.
SIZE LabelSize(HFONT font, const std::wstring& text);

// Whether the font itself has a glyph for every one of the characters (UTF-16
// code units outside the surrogates); a control draws the missing ones as boxes.
bool HasGlyphs(HFONT font, const std::wstring& characters);

// The height of an edit field, and of a drop-down list's field, in the font.
int FieldHeight(HFONT font);

}  // namespace win32
