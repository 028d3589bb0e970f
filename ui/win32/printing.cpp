/*
 * Lays a schedule out in device-independent units and draws it page by page on whatever device
 * contexts a sink supplies. AskAndPrint gets a printer from the dialog, and PrintDocument wraps
 * the drawing in one print job. DrawSchedulePages paginates once, with widths measured on a
 * separate memory context, then draws each page between the sink's StartPage and EndPage. Scale is
 * the bridge from layout units to device pixels. A sink that fails stops the drawing, and
 * PrintDocument then aborts the job with the error the sink recorded.
 */
#include "win32/printing.h"

#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/form1_layout.h"
#include "form/print_layout.h"
#include "win32/chart_painter.h"
#include "win32/utf.h"

namespace win32 {
namespace {

// Lengths of the page's layout (1/96 inch) in a device's pixels.
class Scale {
public:
    explicit Scale(const PageArea& page)
        : origin_{page.area.left, page.area.top}, x_(page.dpiX / form::print::kUnitsPerInch),
          y_(page.dpiY / form::print::kUnitsPerInch) {}
    // Positions include the area's corner, lengths such as Height do not. At 192 dpi a unit is 2
    // pixels, so with the area's left at 100 the position 10 lands on pixel 120.
    int X(double units) const { return origin_.x + static_cast<int>(std::lround(units * x_)); }
    int Y(double units) const { return origin_.y + static_cast<int>(std::lround(units * y_)); }
    int Height(double units) const { return static_cast<int>(std::lround(units * y_)); }
    // Each edge is rounded as a position of its own, not as corner plus size, so boxes that share
    // an edge in the layout share it in pixels too.
    RECT Box(const form::chart::Rect& r) const { return {X(r.left), Y(r.top), X(r.Right()), Y(r.Bottom())}; }
    // The way back, for sizes only: the origin is not taken off. DrawSchedulePages uses it to tell
    // the paginator how much room there is.
    double UnitsX(int pixels) const { return pixels / x_; }
    double UnitsY(int pixels) const { return pixels / y_; }

private:
    POINT origin_;
    double x_;
    double y_;
};

// The page's fonts in the window's font family, made once per document.
class PrintFonts {
public:
    // Keeps a reference to scale, which must therefore outlive this object.
    PrintFonts(const Scale& scale, const LOGFONTW& messageFont) : face_(messageFont.lfFaceName), scale_(scale) {}
    ~PrintFonts() {
        // DrawPage restores the device context after each page, so none of these fonts is still
        // selected in it by now.
        for (const Made& made : fonts_) DeleteObject(made.font);
    }
    PrintFonts(const PrintFonts&) = delete;
    PrintFonts& operator=(const PrintFonts&) = delete;

    HFONT Get(double pixelSize, bool bold) {
        // Sizes are compared exactly, which works because the same layout value comes back for
        // each text of a kind. The font remains owned here; callers must not delete it.
        for (const Made& made : fonts_)
            if (made.size == pixelSize && made.bold == bold) return made.font;
        LOGFONTW font{};
        // A negative height asks for the character height without the internal leading. At least
        // 1, because a height of 0 would make GDI choose a default size.
        font.lfHeight = -std::max(1, scale_.Height(pixelSize));
        font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        font.lfCharSet = DEFAULT_CHARSET;
        font.lfQuality = DEFAULT_QUALITY;
        // One character short of the array: the structure was zeroed, so a face name that is cut
        // off still ends in a null.
        wcsncpy(font.lfFaceName, face_.c_str(), LF_FACESIZE - 1);
        fonts_.push_back({pixelSize, bold, CreateFontIndirectW(&font)});
        return fonts_.back().font;
    }

private:
    struct Made {
        double size;
        bool bold;
        HFONT font;
    };
    std::wstring face_;
    const Scale& scale_;
    std::vector<Made> fonts_;
};

void PrintText(HDC dc, const Scale& scale, PrintFonts& fonts, const RECT& page, const form::print::Text& text) {
    SelectObject(dc, fonts.Get(text.pixelSize, text.bold));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const RECT box = scale.Box(text.box);
    int x = box.left;
    UINT align = TA_TOP | TA_NOUPDATECP;
    switch (text.align) {
    case form::chart::Align::Start: align |= TA_LEFT; break;
    // With TA_CENTER and TA_RIGHT, x is the text's middle or right end, so it moves along with the
    // alignment.
    case form::chart::Align::Middle: align |= TA_CENTER; x = (box.left + box.right) / 2; break;
    case form::chart::Align::End: align |= TA_RIGHT; x = box.right; break;
    }
    SetTextAlign(dc, align);
    const int y = box.top + (box.bottom - box.top - metrics.tmHeight) / 2;
    const std::wstring wide = Utf8ToWide(text.text);
    // Clipped to the page: a long typed input ends at its edge.
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &page, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
}

void DrawPage(HDC dc, const PageArea& area, const Scale& scale, PrintFonts& fonts, const form::print::Document& document,
              const form::ScheduleRows& rows, int number) {
    const form::print::Page page = form::print::LayoutPage(document, number);
    // Restoring this state at the end puts the old font and pen back, without which the pen could
    // not be deleted. The settings are made anew for each page, since a sink may hand out a
    // different device context each time.
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    // Flat ends: a round end would reach past the rule's ends into the paper's margin.
    const LOGBRUSH ink{BS_SOLID, RGB(0, 0, 0), 0};
    // One layout unit thick, so 2 pixels at 192 dpi, and never below one pixel.
    const HPEN pen =
        ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, static_cast<DWORD>(std::max(1, scale.Height(1))), &ink, 0, nullptr);
    SelectObject(dc, pen);
    // In reading order: the heading, the chart, the table, the footer.
    for (std::size_t i = 0; i < page.textsBeforeChart; ++i) PrintText(dc, scale, fonts, area.area, page.texts[i]);
    if (page.hasChart) {
        // Whatever DrawChart selects or sets is undone, so the rules and texts after it still get
        // this page's pen, colour and background mode.
        const int beforeChart = SaveDC(dc);
        DrawChart(dc, scale.Box(document.chart), rows);
        RestoreDC(dc, beforeChart);
    }
    for (const form::print::Rule& rule : page.rules) {
        MoveToEx(dc, scale.X(rule.from.x), scale.Y(rule.from.y), nullptr);
        LineTo(dc, scale.X(rule.to.x), scale.Y(rule.to.y));
    }
    for (std::size_t i = page.textsBeforeChart; i < page.texts.size(); ++i)
        PrintText(dc, scale, fonts, area.area, page.texts[i]);
    RestoreDC(dc, saved);
    DeleteObject(pen);
}

// The printer of the print dialog, its pages counted out by the document.
class PrinterPages final : public PageSink {
public:
    explicit PrinterPages(HDC dc) : dc_(dc) {}
    HDC StartPage() override {
        // The leading colons reach GDI's function; without them the name would mean this method.
        if (::StartPage(dc_) > 0) return dc_;
        // Read at once, before another call can overwrite it; PrintDocument uses it after
        // AbortDoc.
        error = GetLastError();
        return nullptr;
    }
    bool EndPage() override {
        if (::EndPage(dc_) > 0) return true;
        error = GetLastError();
        return false;
    }
    DWORD error = 0;

private:
    HDC dc_;
};

PageArea PrinterArea(HDC dc) {
    // The values go by position into PaperMetrics, all of them ints, so a swapped pair would still
    // compile.
    return DocumentAreaOn({GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), GetDeviceCaps(dc, HORZRES),
                           GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, PHYSICALWIDTH), GetDeviceCaps(dc, PHYSICALHEIGHT),
                           GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY)});
}

// Widths of texts in the printout's font, in the layout's units: measured at a
// large size, where the font's widths grow with its size as on a printer.
class PrintMeasure {
public:
    explicit PrintMeasure(const LOGFONTW& messageFont) : dc_(CreateCompatibleDC(nullptr)), face_(messageFont.lfFaceName) {}
    ~PrintMeasure() {
        for (const HFONT font : fonts_) DeleteObject(font);
        DeleteDC(dc_);
    }
    PrintMeasure(const PrintMeasure&) = delete;
    PrintMeasure& operator=(const PrintMeasure&) = delete;

    double operator()(std::string_view text, double pixelSize, bool bold) {
        // Only the latest font is reused, which suits runs of texts in one size and weight. The
        // null font_ makes the first call create one.
        if (size_ != pixelSize || bold_ != bold || font_ == nullptr) {
            LOGFONTW font{};
            font.lfHeight = -static_cast<LONG>(std::lround(pixelSize * kLarge));
            font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
            font.lfCharSet = DEFAULT_CHARSET;
            wcsncpy(font.lfFaceName, face_.c_str(), LF_FACESIZE - 1);
            font_ = CreateFontIndirectW(&font);
            fonts_.push_back(font_);
            SelectObject(dc_, font_);
            size_ = pixelSize;
            bold_ = bold;
        }
        const std::wstring wide = Utf8ToWide(text);
        SIZE extent{};
        GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &extent);
        // Brings the width back to layout units: a 12-unit text is measured at height 192, and an
        // extent of 800 gives 50.
        return extent.cx / kLarge;
    }

private:
    static constexpr double kLarge = 16;
    HDC dc_;
    std::wstring face_;
    HFONT font_ = nullptr;
    double size_ = 0;
    bool bold_ = false;
    std::vector<HFONT> fonts_;
};

// The print dialog's printer, its device context the caller's to delete;
// nullptr when the user cancels.
HDC ChoosePrinter(HWND owner) {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // Page ranges and selections are switched off because the whole document is always printed.
    // Copies are left to the driver, so the pages are sent once.
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    const bool chosen = PrintDlgW(&dialog) && dialog.hDC != nullptr;
    // PrintDlgW allocates these two blocks and leaves them to the caller. The returned device
    // context does not need them.
    if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
    return chosen ? dialog.hDC : nullptr;
}

// The document as one print job on dc; the error that stopped it, or ERROR_SUCCESS.
DWORD PrintDocument(HDC dc, const form::ScheduleRows& rows, const LOGFONTW& messageFont) {
    const std::wstring name = Utf8ToWide(form::kWindow.caption);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    if (StartDocW(dc, &document) <= 0) return GetLastError();
    PrinterPages pages(dc);
    // A page count alone does not prove success: a failure on page 3 still returns 2, so the
    // recorded error must be zero as well.
    if (DrawSchedulePages(pages, PrinterArea(dc), rows, messageFont) > 0 && pages.error == 0)
        return EndDoc(dc) <= 0 ? GetLastError() : ERROR_SUCCESS;
    AbortDoc(dc);
    return pages.error != 0 ? pages.error : ERROR_PRINT_CANCELLED;
}

}  // namespace

form::print::MeasureText PrintMeasureOf(const LOGFONTW& messageFont) {
    // PrintMeasure cannot be copied, so the callable holds it by shared pointer. Its copies share
    // one measuring context and font, and the last one to go frees them.
    const auto measure = std::make_shared<PrintMeasure>(messageFont);
    return [measure](std::string_view text, double pixelSize, bool bold) { return (*measure)(text, pixelSize, bold); };
}

PageArea DocumentAreaOn(const PaperMetrics& paper) {
    const int dpiX = paper.dpiX > 0 ? paper.dpiX : 96;
    const int dpiY = paper.dpiY > 0 ? paper.dpiY : 96;
    const RECT printable{0, 0, paper.printableWidth, paper.printableHeight};
    // A device that reports no physical paper size has no edges to keep a margin from, so the
    // whole printable area is used.
    if (paper.paperWidth <= 0 || paper.paperHeight <= 0) return {printable, dpiX, dpiY};
    // In the paper's millimetres, then back to the device context's pixels, whose
    // origin is the printable area's corner.
    const double mmX = 25.4 / dpiX;
    const double mmY = 25.4 / dpiY;
    const form::chart::Rect area = form::print::DocumentArea(
        paper.paperWidth * mmX, paper.paperHeight * mmY,
        {paper.offsetX * mmX, paper.offsetY * mmY, paper.printableWidth * mmX, paper.printableHeight * mmY}, 1);
    // Millimetres from the paper's edge become pixels from the printable corner. At 254 dpi a
    // pixel is 0.1 mm, so 15 mm is pixel 150, and with an offset of 50 the result is 100.
    const auto x = [&](double mm) { return static_cast<LONG>(std::lround(mm / mmX)) - paper.offsetX; };
    const auto y = [&](double mm) { return static_cast<LONG>(std::lround(mm / mmY)) - paper.offsetY; };
    // Clamped, as rounding could push an edge a pixel outside the printable area.
    RECT rect{std::max(0L, x(area.left)), std::max(0L, y(area.top)), std::min<LONG>(paper.printableWidth, x(area.Right())),
              std::min<LONG>(paper.printableHeight, y(area.Bottom()))};
    // If margins leave nothing of a tiny paper, the document gets the whole printable area
    // instead.
    if (rect.right <= rect.left || rect.bottom <= rect.top) rect = printable;
    return {rect, dpiX, dpiY};
}

int DrawSchedulePages(PageSink& sink, const PageArea& area, const form::ScheduleRows& rows, const LOGFONTW& messageFont) {
    if (area.dpiX <= 0 || area.dpiY <= 0 || area.area.right <= area.area.left || area.area.bottom <= area.area.top)
        return 0;
    const Scale scale(area);
    const form::print::Document document =
        form::print::Paginate(rows, scale.UnitsX(area.area.right - area.area.left),
                              scale.UnitsY(area.area.bottom - area.area.top), PrintMeasureOf(messageFont));
    PrintFonts fonts(scale, messageFont);
    for (int number = 1; number <= document.pages; ++number) {
        const HDC dc = sink.StartPage();
        // Only finished pages count, so failing to start or to end page 3 both return 2.
        if (dc == nullptr) return number - 1;
        DrawPage(dc, area, scale, fonts, document, rows, number);
        if (!sink.EndPage()) return number - 1;
    }
    return document.pages;
}

DWORD AskAndPrint(HWND owner, const form::ScheduleRows& rows, const MessageFontSource& readMessageFont) {
    const HDC dc = ChoosePrinter(owner);
    if (dc == nullptr) return ERROR_SUCCESS;
    // The font is read only now, once a printer has been chosen.
    const DWORD error = PrintDocument(dc, rows, readMessageFont());
    DeleteDC(dc);
    // Cancelled by the user, in a printer's own dialog (a file name to print to): nothing to say.
    return error == ERROR_CANCELLED || error == ERROR_PRINT_CANCELLED ? ERROR_SUCCESS : error;
}

}  // namespace win32
