/*
 * Builds Memo1's context menu, shows context menus and extends a window's system menu. The edit
 * items come from a table here and the rest from form's commands; TrackContextMenu returns the
 * chosen identifier, which RunEditCommand carries out if it is an edit item's. TrackContextMenu
 * and MenuKeyReleased share a per-thread count of menus shown, by which the latter tells whether
 * the default handling has already opened one.
 */
#include "win32/context_menus.h"

#include <windowsx.h>

#include <algorithm>

#include "form/texts.h"
#include "win32/utf.h"

namespace win32 {
namespace {

struct EditItem {
    UINT command;
    std::string_view text;  // empty: a separator
};

// The read-only edit's items, as the system's Slovak menu names them.
constexpr EditItem kEditItems[] = {
    {kUndoCommand, form::text::kEditUndo},        {0, {}},
    {kCutCommand, form::text::kEditCut},          {kCopyCommand, form::text::kEditCopy},
    {kPasteCommand, form::text::kEditPaste},      {kDeleteCommand, form::text::kEditDelete},
    {0, {}},                                      {kSelectAllCommand, form::text::kEditSelectAll},
};

// Context menus shown so far on this thread.
thread_local unsigned g_menusShown = 0;

void AppendItem(HMENU menu, UINT command, std::string_view text, bool enabled) {
    AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command, Utf8ToWide(text).c_str());
}

bool IsSeparator(HMENU menu, int position) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    return GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item) && (item.fType & MFT_SEPARATOR) != 0;
}

// No separator at either end, nor two in a row: each part of the menu adds its
// own, whatever came before it.
void TidySeparators(HMENU menu) {
    // Runs from the end so that a deletion shifts only positions already visited. With separator,
    // item, separator, separator, positions 3 and 2 go in turn as the last one, then 0 as the
    // first, and the item remains.
    for (int i = GetMenuItemCount(menu) - 1; i >= 0; --i) {
        const bool last = i == GetMenuItemCount(menu) - 1;
        if (IsSeparator(menu, i) && (i == 0 || last || IsSeparator(menu, i + 1)))
            DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
    }
}

}  // namespace

HMENU CreateMemo1Menu(HWND memo, const form::ScheduleRows& rows) {
    DWORD start = 0;
    DWORD end = 0;
    // The positions are taken through pointers because the message's return value packs each into
    // 16 bits, too few for a long text.
    SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(memo));
    const bool readOnly = (GetWindowLongPtrW(memo, GWL_STYLE) & ES_READONLY) != 0;
    const bool selection = start != end;
    const auto enabled = [&](UINT command) {
        switch (command) {
        case kUndoCommand: return !readOnly && SendMessageW(memo, EM_CANUNDO, 0, 0) != 0;
        case kCutCommand:
        case kDeleteCommand: return !readOnly && selection;
        case kCopyCommand: return selection;
        case kPasteCommand: return !readOnly && IsClipboardFormatAvailable(CF_UNICODETEXT);
        // With 10 characters, a selection from 0 to 10 disables the item and one from 3 to 10
        // enables it; an empty text, 0 to 0 with length 0, disables it too.
        case kSelectAllCommand: return start != 0 || end != length;
        default: return false;
        }
    };

    const HMENU menu = CreatePopupMenu();
    for (const EditItem& item : kEditItems) {
        if (item.text.empty())
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendItem(menu, item.command, item.text, enabled(item.command));
    }
    AppendCommands(menu, form::kMemo1Menu, rows);
    TidySeparators(menu);
    return menu;
}

bool RunEditCommand(HWND edit, UINT command) {
    switch (command) {
    case kUndoCommand: SendMessageW(edit, WM_UNDO, 0, 0); return true;
    case kCutCommand: SendMessageW(edit, WM_CUT, 0, 0); return true;
    case kCopyCommand: SendMessageW(edit, WM_COPY, 0, 0); return true;
    case kPasteCommand: SendMessageW(edit, WM_PASTE, 0, 0); return true;
    case kDeleteCommand: SendMessageW(edit, WM_CLEAR, 0, 0); return true;
    case kSelectAllCommand: SendMessageW(edit, EM_SETSEL, 0, -1); return true;
    default: return false;
    }
}

// Both coordinates must be -1: on a monitor left of or above the primary one, a pointer position
// can be negative too.
bool FromKeyboard(LPARAM at) { return GET_X_LPARAM(at) == -1 && GET_Y_LPARAM(at) == -1; }

POINT ContextMenuPlace(HWND control, LPARAM at) {
    if (!FromKeyboard(at)) return {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    RECT client{};
    GetClientRect(control, &client);
    POINT place{client.left, client.top};
    POINT caret{};
    // GetCaretPos answers in client coordinates of whichever window holds the caret, so the
    // position means something for control only while it has the focus.
    if (GetFocus() == control && GetCaretPos(&caret) && PtInRect(&client, caret)) {
        // Below the caret's line, so that the menu leaves the line in sight.
        TEXTMETRICW metrics{};
        const HDC dc = GetDC(control);
        // A fresh device context holds the system font, so the control's own is selected for
        // measuring, and the old one put back before release.
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        // The clamp keeps the menu at the client area: a caret at 90 with a line height of 16 and
        // a bottom of 100 gives 100, not 106.
        place = {caret.x, std::min(caret.y + metrics.tmHeight, client.bottom)};
    }
    ClientToScreen(control, &place);
    return place;
}

LRESULT MenuKeyReleased(HWND window, const std::function<LRESULT()>& defaultHandling) {
    const unsigned before = g_menusShown;
    const LRESULT result = defaultHandling();
    // An unchanged count means no menu was shown during the default handling. A context menu
    // opened without TrackContextMenu would not be counted, and a second one would follow it.
    if (g_menusShown == before) SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(-1, -1));
    return result;
}

UINT TrackContextMenu(HMENU menu, HWND owner, POINT place) {
    // Counted before the menu opens, and so even when it is dismissed without a choice.
    ++g_menusShown;
    TidySeparators(menu);
    // TPM_RETURNCMD makes the call return the identifier instead of posting WM_COMMAND, so the
    // caller has to carry the command out.
    return static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                            place.x, place.y, 0, owner, nullptr));
}

void AddChartToSystemMenu(HWND window) {
    // FALSE yields the window's own copy of the system menu, which keeps what is added; a second
    // call for the same window would add the commands again.
    const HMENU system = GetSystemMenu(window, FALSE);
    if (system == nullptr) return;
    // Without an SC_CLOSE item the additions go at the end.
    int position = GetMenuItemCount(system);
    for (int i = 0; i < GetMenuItemCount(system); ++i)
        if (GetMenuItemID(system, i) == SC_CLOSE) position = i > 0 && IsSeparator(system, i - 1) ? i - 1 : i;
    // All at the separator's place, ahead of it: a separator, then the commands.
    InsertMenuW(system, static_cast<UINT>(position), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    for (const form::MenuEntry& entry : form::MenuAt(form::kSystemMenu)) {
        const std::wstring text = Utf8ToWide(form::MenuText(*entry.command, false));
        // The increment comes first, to land after the new separator. With the old separator at 5
        // and the close item at 6, the new separator takes 5, the commands 6 and 7, and the old
        // pair moves to 8 and 9.
        InsertMenuW(system, static_cast<UINT>(++position), MF_BYPOSITION | MF_STRING, MenuCommandOf(entry.command->id),
                    text.c_str());
    }
}

}  // namespace win32
