#pragma once
// Printed pages without a printer: each page drawn into an enhanced metafile of
// its own, on a sheet of A4 at a chosen resolution, and the texts read back out
// of the metafile's records in the order they were drawn.

#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "win32/schedule_export.h"

namespace testing_support {

// A sheet of A4 at dpi, less a margin of 5 mm on every side.
inline win32::PageArea A4Area(int dpi) {
    const auto pixels = [dpi](double mm) { return static_cast<LONG>(std::lround(mm / 25.4 * dpi)); };
    return {{pixels(5), pixels(5), pixels(205), pixels(292)}, dpi, dpi};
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
};

inline int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM texts) {
    if (record->iType == EMR_EXTTEXTOUTW) {
        const auto* drawn = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const auto* chars = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) +
                                                             drawn->emrtext.offString);
        reinterpret_cast<std::vector<DrawnText>*>(texts)->push_back(
            {std::wstring(chars, drawn->emrtext.nChars), drawn->emrtext.ptlReference});
    }
    return 1;
}

// The texts of a page, in the order they were drawn.
inline std::vector<DrawnText> TextsOf(HENHMETAFILE page) {
    std::vector<DrawnText> texts;
    EnumEnhMetaFile(nullptr, page, CollectText, &texts, nullptr);
    return texts;
}

}  // namespace testing_support
