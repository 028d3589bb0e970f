// The window's one font under message fonts of other faces and sizes: whatever
// the font, every control lies inside the client area, no two overlap, and every
// label's text fits its label; a font too large for the layout is made smaller,
// to the largest size that fits.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>

#include "form/form1_layout.h"
#include "win32/tform1_win32.h"
#include "win32/utf.h"
#include "win32/window_font.h"
#include "window_probes.h"

namespace {

using testing_support::PlaceOf;
using testing_support::WindowText;

// A row holds a function instead of a finished LOGFONTW, so the font is read when a test runs and
// not while the table below is being built. The same function can be handed to TForm1 as its
// source of the message font.
struct MessageFont {
    const char* name;
    std::function<LOGFONTW()> read;
};

void PrintTo(const MessageFont& font, std::ostream* os) { *os << font.name; }

LOGFONTW Face(const wchar_t* face, int points) {
    LOGFONTW font{};
    const HDC screen = GetDC(nullptr);
    // A negative lfHeight asks for the height of the characters themselves, without the leading
    // above them. At 96 pixels an inch, 8 points give 8 * 96 / 72 = 10.67, rounded by MulDiv to
    // 11, so lfHeight is -11; 12 points give -16.
    font.lfHeight = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(font.lfFaceName, face);
    return font;
}

LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    // The handle from WM_GETFONT still belongs to the window, so it is copied into a LOGFONTW and
    // not deleted. If there is no font to describe, the structure stays zeroed and the check for
    // at least 8 pixels fails.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

class WindowFont : public testing::TestWithParam<MessageFont> {};

TEST_P(WindowFont, KeepsEveryControlInsideApartAndEveryTextInItsLabel) {
    const win32::TForm1 form(win32::UserSurroundings(), win32::MessageDialog, GetParam().read);
    ASSERT_NE(form.Handle(), nullptr);

    // One font for all the controls: Edit1's.
    const auto windowFont = SendMessageW(form.Control(form::ControlId::Edit1), WM_GETFONT, 0, 0);
    const LOGFONTW chosen = FontOf(form.Control(form::ControlId::Edit1));
    std::cout << GetParam().name << ": " << win32::WideToUtf8(chosen.lfFaceName) << ", " << -chosen.lfHeight
              << " px\n";
    EXPECT_GE(-chosen.lfHeight, 8);

    const RECT client{0, 0, form::kWindow.clientWidth, form::kWindow.clientHeight};
    for (const form::ControlLayout& a : form::kControls) {
        const HWND control = form.Control(a.id);
        const RECT place = PlaceOf(control);
        // Position must match the layout exactly under whatever font; width and height are left
        // out here because they may follow the font.
        EXPECT_EQ(place.left, a.left) << a.name;
        EXPECT_EQ(place.top, a.top) << a.name;
        EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), windowFont) << a.name << " has a font of its own";

        RECT inside{};
        // The intersection equals the control's own rectangle just when no part of it sticks out
        // of the client area.
        IntersectRect(&inside, &place, &client);
        EXPECT_TRUE(EqualRect(&inside, &place)) << a.name << " leaves the client area";
        for (const form::ControlLayout& b : form::kControls) {
            // Takes a pair of controls once and skips a control against itself: ids 0, 1 and 2
            // give (0,1), (0,2) and (1,2).
            if (a.id >= b.id) continue;
            const RECT other = PlaceOf(form.Control(b.id));
            RECT overlap{};
            // Right and bottom edges are exclusive, so a control ending at 100 and one starting at
            // 100 touch without overlapping.
            EXPECT_FALSE(IntersectRect(&overlap, &place, &other))
                << a.name << " overlaps " << b.name << " by " << overlap.right - overlap.left << " x "
                << overlap.bottom - overlap.top;
        }

        if (a.kind != form::ControlKind::Label) continue;
        // The text's extent in the label's own font, measured on the label.
        const std::wstring text = WindowText(control);
        const HDC context = GetDC(control);
        // A fresh device context has the system font selected; without this step the text would be
        // measured in the wrong font.
        const HGDIOBJ previous = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        RECT extent{};
        DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_NOPREFIX);
        SIZE widest{};
        std::size_t start = 0;
        // Stepping by end + 2 jumps over the CR LF. For "ab\r\ncd", of size 6, the passes cover
        // 0..2 and 4..6, then start becomes 8 and the loop ends. An empty text gets one pass of
        // length zero.
        for (std::size_t end; start <= text.size(); start = end + 2) {
            end = text.find(L"\r\n", start);
            if (end == std::wstring::npos) end = text.size();
            SIZE line{};
            GetTextExtentPoint32W(context, text.c_str() + start, static_cast<int>(end - start), &line);
            widest.cx = std::max(widest.cx, line.cx);
        }
        SelectObject(context, previous);
        ReleaseDC(control, context);
        RECT inner{};
        GetClientRect(control, &inner);
        EXPECT_LE(extent.right - extent.left, inner.right) << a.name;
        EXPECT_LE(widest.cx, inner.right) << a.name;
        EXPECT_LE(extent.bottom - extent.top, inner.bottom) << a.name;
    }
}

// The chosen size is the largest that fits: one pixel more, up to the message
// font's own size, would break the layout.
TEST_P(WindowFont, IsTheLargestSizeThatFits) {
    const LOGFONTW message = GetParam().read();
    const HFONT font = win32::CreateWindowFont(message);
    LOGFONTW chosen{};
    GetObjectW(font, sizeof chosen, &chosen);
    DeleteObject(font);
    // The step below makes the font larger by subtracting one, which holds for negative heights
    // alone.
    ASSERT_LT(chosen.lfHeight, 0);

    LOGFONTW larger = chosen;
    // One pixel larger: -12 becomes -13.
    larger.lfHeight = chosen.lfHeight - 1;
    const HFONT largerFont = CreateFontIndirectW(&larger);
    const bool largerHolds = win32::LayoutHolds(largerFont);
    DeleteObject(largerFont);
    // Same face and same height mean the message font was not reduced, so a larger size that also
    // fits is no failure. The face is wrapped in a wstring to compare characters, not array
    // addresses.
    if (message.lfHeight < 0 && std::wstring(chosen.lfFaceName) == message.lfFaceName &&
        chosen.lfHeight == message.lfHeight)
        SUCCEED() << "the message font fits as it is";
    else
        EXPECT_FALSE(largerHolds) << "a pixel larger would fit too";
}

INSTANTIATE_TEST_SUITE_P(
    MessageFonts, WindowFont,
    testing::Values(MessageFont{"SystemDefault", win32::ReadMessageFont},
                    MessageFont{"Tahoma8pt", [] { return Face(L"Tahoma", 8); }},
                    // A face that is not installed: the system draws another in its place.
                    MessageFont{"MissingFace9pt", [] { return Face(L"Sporenie Missing Face", 9); }},
                    MessageFont{"DejaVuSans10pt", [] { return Face(L"DejaVu Sans", 10); }},
                    MessageFont{"Tahoma12pt", [] { return Face(L"Tahoma", 12); }}),
    [](const testing::TestParamInfo<MessageFont>& info) { return std::string(info.param.name); });

}  // namespace
