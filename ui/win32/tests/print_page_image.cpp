// Draws the default schedule's printed pages on A4 at 150 dpi, as the printer
// would get them, and writes the first page (or the one named) as a PNG image
// (docs/); another number of periods may be given:
//   wine win32_print_page_image.exe <file.png> [periods [page]]

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "print_probes.h"
#include "save_png.h"
#include "schedule_click.h"
#include "win32/printing.h"

using testing_support::SavePng;

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: win32_print_page_image <file.png> [periods [page]]\n");
        return 2;
    }
    const win32::PageArea area = testing_support::A4Area(150);
    testing_support::MetafilePages sink(area);
    const int pages = win32::DrawSchedulePages(
        sink, area, testing_support::Rows({.count = argc > 2 ? argv[2] : "60"}), win32::ReadMessageFont());
    if (pages < 1) return 1;
    const int shown = argc > 3 ? std::atoi(argv[3]) : 1;
    if (shown < 1 || shown > pages) return 2;

    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, sink.SheetWidth(), sink.SheetHeight());
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT sheet{0, 0, sink.SheetWidth(), sink.SheetHeight()};
    FillRect(dc, &sheet, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    PlayEnhMetaFile(dc, sink.pages[static_cast<std::size_t>(shown - 1)], &sheet);
    SelectObject(dc, old);
    DeleteDC(dc);

    std::wstring path(argv[1], argv[1] + std::char_traits<char>::length(argv[1]));
    const bool saved = SavePng(bitmap, path);
    DeleteObject(bitmap);
    std::printf("%d pages, page %d %s\n", pages, shown, saved ? "saved" : "NOT saved");
    return saved ? 0 : 1;
}
