// Not a test: shows the window with the default schedule and the chart beside
// it (or, with "solver", the window "Úloha o sporení" opened and computed), as
// a user who opened it sees them, and writes the whole screen as a PNG image
// (docs/), e.g. on a virtual display of a projector's size:
//   sh on-screen.sh 1024x768 win32_screen_image.exe <file.png> [solver]

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "save_png.h"
#include "win32/tform1_win32.h"

namespace {

using testing_support::SavePng;

// The event loop's work for a while: time for the windows to be painted.
void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(20);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool solver = argc == 3 && std::string_view(argv[2]) == "solver";
    if (argc != 2 && !solver) {
        std::fprintf(stderr, "usage: win32_screen_image <file.png> [solver]\n");
        return 2;
    }
    // Slovak number settings, whatever the prefix's locale: the default deposit is "113,4".
    form::Surroundings surroundings = win32::UserSurroundings();
    surroundings.readFormatSettings = [] { return core::FormatSettings{",", "\u00A0"}; };
    win32::TForm1 form(std::move(surroundings), [](const win32::DialogRequest&) { return form::Outcome::GoOn; },
                       win32::ReadMessageFont);
    form.Show();
    SetForegroundWindow(form.Handle());
    PumpFor(300);
    SendMessageW(form.Control(form::ControlId::Button1), BM_CLICK, 0, 0);
    PumpFor(300);
    if (solver) {
        form.OpenSolver();
        PumpFor(300);
        form.Solver()->Compute();
    } else {
        form.OpenChart();
    }
    PumpFor(1500);

    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);

    std::wstring path(argv[1], argv[1] + std::char_traits<char>::length(argv[1]));
    const bool saved = SavePng(bitmap, path);
    DeleteObject(bitmap);
    std::printf("screen %dx%d %s\n", width, height, saved ? "saved" : "NOT saved");
    return saved ? 0 : 1;
}
