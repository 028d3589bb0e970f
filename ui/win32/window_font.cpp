#include "win32/window_font.h"

#include <commctrl.h>

#include <array>

#include "form/form1_layout.h"
#include "win32/utf.h"

namespace win32 {
namespace {

constexpr int kSmallestHeight = 8;  // pixels of character height
constexpr wchar_t kDialogFace[] = L"MS Shell Dlg 2";

// The font's character height in pixels (without the internal leading).
int CharacterHeight(const LOGFONTW& logical) {
    // A negative lfHeight is already a character height: -12 gives 12. Zero or a positive value
    // asks for a default or a cell height, so the font has to be made and measured.
    if (logical.lfHeight < 0) return -logical.lfHeight;
    const HFONT font = CreateFontIndirectW(&logical);
    const TEXTMETRICW metrics = FontMetrics(nullptr, font);
    DeleteObject(font);
    return metrics.tmHeight - metrics.tmInternalLeading;
}

// The largest character height from `from` down to the smallest at which the
// layout holds in this face; nullptr if none.
HFONT LargestThatFits(LOGFONTW logical, int from) {
    // A start below kSmallestHeight skips the loop and gives nullptr.
    for (int height = from; height >= kSmallestHeight; --height) {
        logical.lfHeight = -height;
        // Zero lets the system pick the width that suits each height; a fixed width would distort
        // the letters as the height shrinks.
        logical.lfWidth = 0;
        const HFONT font = CreateFontIndirectW(&logical);
        if (font != nullptr && LayoutHolds(font)) return font;
        DeleteObject(font);
    }
    return nullptr;
}

}  // namespace

LOGFONTW ReadMessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return metrics.lfMessageFont;
    LOGFONTW fallback{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof fallback, &fallback);
    return fallback;
}

HFONT CreateWindowFont(const LOGFONTW& messageFont) {
    const int from = CharacterHeight(messageFont);
    if (const HFONT font = LargestThatFits(messageFont, from)) return font;

    LOGFONTW dialog{};
    dialog.lfWeight = FW_NORMAL;
    dialog.lfCharSet = DEFAULT_CHARSET;
    dialog.lfQuality = messageFont.lfQuality;
    wcscpy_s(dialog.lfFaceName, kDialogFace);
    if (const HFONT font = LargestThatFits(dialog, from)) return font;
    // LargestThatFits worked on a copy, so the height is still unset here. This last resort is
    // returned without a layout check.
    dialog.lfHeight = -kSmallestHeight;
    return CreateFontIndirectW(&dialog);
}

TEXTMETRICW FontMetrics(HWND window, HFONT font) {
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // A font still selected into a device context cannot be deleted, and CharacterHeight deletes
    // its font right after this call.
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return metrics;
}

SIZE LabelSize(HFONT font, const std::wstring& text) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    RECT bounds{};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

bool HasGlyphs(HFONT font, const std::wstring& characters) {
    if (characters.empty()) return true;
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    std::wstring glyphs(characters.size(), L'\0');
    const DWORD converted = GetGlyphIndicesW(screen, characters.c_str(), static_cast<int>(characters.size()),
                                             reinterpret_cast<WORD*>(glyphs.data()), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return converted == characters.size() && glyphs.find(static_cast<wchar_t>(0xFFFF)) == std::wstring::npos;
}

int FieldHeight(HFONT font) {
    // The system sizes a drop-down list's field to its font; an edit field takes the same height.
    const HWND probe = CreateWindowExW(0, WC_COMBOBOXW, L"", WS_POPUP | CBS_DROPDOWN, 0, 0, 100, 200, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    // The probe is never shown. Its closed height follows the font, not the 200 passed at
    // creation.
    SendMessageW(probe, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    RECT field{};
    GetWindowRect(probe, &field);
    DestroyWindow(probe);
    return field.bottom - field.top;
}

bool LayoutHolds(HFONT font) {
    const int fieldHeight = FieldHeight(font);
    std::array<RECT, form::kControlCount> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const form::ControlLayout& entry = form::kControls[i];
        RECT& place = places[i];
        place = {entry.left, entry.top, entry.left + entry.width, entry.top + entry.height};
        switch (entry.kind) {
        case form::ControlKind::Label: {
            const SIZE size = LabelSize(font, Utf8ToWide(entry.text));
            place.right = entry.left + size.cx;
            place.bottom = entry.top + size.cy;
            break;
        }
        case form::ControlKind::Edit:
        case form::ControlKind::ComboBox:
            place.bottom = entry.top + fieldHeight;
            break;
        case form::ControlKind::Memo:
        case form::ControlKind::Button:
            break;
        }
    }
    const RECT client{0, 0, form::kWindow.clientWidth, form::kWindow.clientHeight};
    for (std::size_t a = 0; a < places.size(); ++a) {
        RECT inside{};
        IntersectRect(&inside, &places[a], &client);
        // Clipping changes a rectangle that sticks out: a right edge of 410 in a client 400 wide
        // becomes 400, and the two differ.
        if (!EqualRect(&inside, &places[a])) return false;
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            RECT overlap{};
            // Touching edges are no overlap: one control ending at 100 and another starting at 100
            // share no pixel.
            if (IntersectRect(&overlap, &places[a], &places[b])) return false;
        }
    }
    return true;
}

}  // namespace win32
