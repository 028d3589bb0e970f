#pragma once
// Printed pages without a printer: each page drawn into an enhanced metafile of
// its own, on a sheet of A4 at a chosen resolution, and the texts read back out
// of the metafile's records in the order they were drawn.

#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "win32/printing.h"

namespace testing_support {

// A sheet of A4 at dpi, less a margin of 5 mm on every side.
inline win32::PageArea A4Area(int dpi) {
    const auto pixels = [dpi](double mm) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); };
    return win32::DocumentAreaOn({dpi, dpi, pixels(210), pixels(297), pixels(210), pixels(297), 0, 0});
}

class MetafilePages final : public win32::PageSink {
public:
    explicit MetafilePages(const win32::PageArea& area) : area_(area) {}
    ~MetafilePages() override {
        if (dc_ != nullptr) DeleteEnhMetaFile(CloseEnhMetaFile(dc_));
        for (const HENHMETAFILE page : pages) DeleteEnhMetaFile(page);
    }
    MetafilePages(const MetafilePages&) = delete;
    MetafilePages& operator=(const MetafilePages&) = delete;

    HDC StartPage() override {
        // The frame, in 0.01 mm of the screen the metafile refers to, covers the
        // sheet in the page's own pixels.
        const HDC screen = GetDC(nullptr);
        const double mmPerPixelX = GetDeviceCaps(screen, HORZSIZE) / double(GetDeviceCaps(screen, HORZRES));
        const double mmPerPixelY = GetDeviceCaps(screen, VERTSIZE) / double(GetDeviceCaps(screen, VERTRES));
        ReleaseDC(nullptr, screen);
        const RECT frame{0, 0, static_cast<LONG>(SheetWidth() * mmPerPixelX * 100),
                         static_cast<LONG>(SheetHeight() * mmPerPixelY * 100)};
        dc_ = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
        return dc_;
    }
    bool EndPage() override {
        pages.push_back(CloseEnhMetaFile(dc_));
        dc_ = nullptr;
        return pages.back() != nullptr;
    }

    int SheetWidth() const { return static_cast<int>(std::lround(210 / 25.4 * area_.dpiX)); }
    int SheetHeight() const { return static_cast<int>(std::lround(297 / 25.4 * area_.dpiY)); }

    std::vector<HENHMETAFILE> pages;

private:
    win32::PageArea area_;
    HDC dc_ = nullptr;
};

struct DrawnText {
    std::wstring text;
    POINTL at;  // the reference point it was drawn at
    LONG width;  // the sum of its characters' advances
    UINT align;  // TA_LEFT, TA_CENTER, TA_RIGHT
    LONG Left() const { return align == TA_RIGHT ? at.x - width : align == TA_CENTER ? at.x - width / 2 : at.x; }
};

struct Collected {
    std::vector<DrawnText> texts;
    UINT align = TA_LEFT;
};

inline int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    auto* collected = reinterpret_cast<Collected*>(data);
    if (record->iType == EMR_SETTEXTALIGN)
        collected->align = reinterpret_cast<const EMRSETTEXTALIGN*>(record)->iMode & (TA_LEFT | TA_CENTER | TA_RIGHT);
    if (record->iType == EMR_EXTTEXTOUTW) {
        const auto* drawn = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const BYTE* start = reinterpret_cast<const BYTE*>(record);
        const auto* chars = reinterpret_cast<const wchar_t*>(start + drawn->emrtext.offString);
        LONG width = 0;
        if (drawn->emrtext.offDx != 0) {
            const auto* dx = reinterpret_cast<const INT*>(start + drawn->emrtext.offDx);
            for (DWORD i = 0; i < drawn->emrtext.nChars; ++i) width += dx[i];
        }
        collected->texts.push_back(
            {std::wstring(chars, drawn->emrtext.nChars), drawn->emrtext.ptlReference, width, collected->align});
    }
    return 1;
}

// The texts of a page, in the order they were drawn.
inline std::vector<DrawnText> TextsOf(HENHMETAFILE page) {
    Collected collected;
    EnumEnhMetaFile(nullptr, page, CollectText, &collected, nullptr);
    return collected.texts;
}

}  // namespace testing_support
