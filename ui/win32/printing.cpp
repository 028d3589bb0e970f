#include "win32/schedule_export.h"

#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "form/dialogs.h"
#include "form/form1_layout.h"
#include "form/print_layout.h"
#include "form/schedule_table.h"
#include "form/texts.h"
#include "form/write_fault.h"
#include "win32/chart_painter.h"
#include "win32/utf.h"
#include "win32/window_font.h"

namespace win32 {
namespace {


// The system's text for an error code, without its closing line break.
std::wstring Reason(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
    if (text.empty()) text = Utf8ToWide(form::text::kErrorNumber) + std::to_wstring(error);
    return text;
}

// The reason a failed save gives for error: the program's own for a common cause.
// Replacing a read-only file or a folder is denied access as a missing
// permission is; the file at path tells them apart.
std::wstring SaveReason(DWORD error, const std::wstring& path, const std::wstring& folder) {
    form::WriteFault fault = form::WriteFault::Other;
    const DWORD existing = GetFileAttributesW(path.c_str());
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: fault = form::WriteFault::DiskFull; break;
    case ERROR_ACCESS_DENIED:
        if (existing == INVALID_FILE_ATTRIBUTES)
            fault = form::WriteFault::NoPermission;
        else if ((existing & FILE_ATTRIBUTE_DIRECTORY) == 0)
            fault = (existing & FILE_ATTRIBUTE_READONLY) != 0 ? form::WriteFault::ReadOnlyFile : form::WriteFault::NoPermission;
        break;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY: fault = form::WriteFault::MissingFolder; break;
    default: break;
    }
    // A folder that is not there, whatever the call that found it out says.
    const DWORD folderAttributes = GetFileAttributesW(folder.c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES || (folderAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        fault = form::WriteFault::MissingFolder;
    else if (fault == form::WriteFault::MissingFolder)
        fault = form::WriteFault::Other;
    return Utf8ToWide(form::WriteFailureReason(fault, WideToUtf8(Reason(error))));
}

// The information message over owner, as the window shows its own.
void Tell(const ExportSurroundings& surroundings, HWND owner, std::string_view prefix, const std::wstring& reason) {
    const DialogRequest request{owner, &form::kInformation, surroundings.caption, Utf8ToWide(prefix) + reason,
                                surroundings.readMessageFont()};
    if (surroundings.showDialog(request) == form::Outcome::EndProgram) ExitProcess(0);
}

void SaveCsv(HWND owner, const form::ScheduleRows& rows, const ExportSurroundings& surroundings) {
    const std::optional<std::wstring> path = surroundings.askCsvPath(owner);
    if (!path) return;
    const std::string csv = form::Csv(form::BuildTable(rows), rows.settings);
    if (const auto reason = SaveWhole(*path, csv))
        Tell(surroundings, owner, form::text::kSaveFailed, *reason);
}

// ------------------------------------------------------------------ printing

// Lengths of the page's layout (1/96 inch) in a device's pixels.
class Scale {
public:
    explicit Scale(const PageArea& page)
        : origin_{page.area.left, page.area.top}, x_(page.dpiX / form::print::kUnitsPerInch),
          y_(page.dpiY / form::print::kUnitsPerInch) {}
    int X(double units) const { return origin_.x + static_cast<int>(std::lround(units * x_)); }
    int Y(double units) const { return origin_.y + static_cast<int>(std::lround(units * y_)); }
    int Height(double units) const { return static_cast<int>(std::lround(units * y_)); }
    RECT Box(const form::chart::Rect& r) const { return {X(r.left), Y(r.top), X(r.Right()), Y(r.Bottom())}; }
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
    PrintFonts(const Scale& scale, const LOGFONTW& messageFont) : face_(messageFont.lfFaceName), scale_(scale) {}
    ~PrintFonts() {
        for (const Made& made : fonts_) DeleteObject(made.font);
    }
    PrintFonts(const PrintFonts&) = delete;
    PrintFonts& operator=(const PrintFonts&) = delete;

    HFONT Get(double pixelSize, bool bold) {
        for (const Made& made : fonts_)
            if (made.size == pixelSize && made.bold == bold) return made.font;
        LOGFONTW font{};
        font.lfHeight = -std::max(1, scale_.Height(pixelSize));
        font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        font.lfCharSet = DEFAULT_CHARSET;
        font.lfQuality = DEFAULT_QUALITY;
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
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const HPEN pen = CreatePen(PS_SOLID, std::max(1, scale.Height(1)), RGB(0, 0, 0));
    SelectObject(dc, pen);
    // In reading order: the heading, the chart, the table, the footer.
    for (std::size_t i = 0; i < page.textsBeforeChart; ++i) PrintText(dc, scale, fonts, area.area, page.texts[i]);
    if (page.hasChart) {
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
        if (::StartPage(dc_) > 0) return dc_;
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

}  // namespace

void AppendScheduleItems(HMENU menu, const form::ScheduleRows& rows) {
    std::vector<form::MenuEntry> schedule;
    for (const form::MenuEntry& entry : form::MenuAt(form::kChartMenu))
        if (entry.command->group == form::CommandOf(form::CommandId::CopyTable).group)
            schedule.push_back({entry.command, false});
    AppendEntries(menu, schedule, rows, true);
}

std::optional<std::wstring> AskCsvPath(HWND owner) {
    std::wstring file(32768, L'\0');
    const std::wstring defaultName = Utf8ToWide(form::text::kCsvFileName);
    std::copy(defaultName.begin(), defaultName.end(), file.begin());
    const std::wstring title = Utf8ToWide(form::text::kSaveCsvTitle);
    // The filter: its name, then its pattern, each ending with a null, and one more at the end.
    const std::wstring filter = Utf8ToWide(form::text::kCsvFileType) + std::wstring(L"\0*.csv\0", 7);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"csv";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOREADONLYRETURN |
                   OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
    file.resize(wcslen(file.c_str()));
    return file;
}

bool RunScheduleCommand(HWND owner, UINT command, const form::ScheduleRows& rows, const ExportSurroundings& surroundings) {
    const std::optional<form::CommandId> id = CommandOfMenu(command);
    if (!id) return false;
    switch (*id) {
    case form::CommandId::CopyTable: CopyTable(owner, rows); return true;
    case form::CommandId::SaveCsv: SaveCsv(owner, rows, surroundings); return true;
    case form::CommandId::Print: AskAndPrint(owner, rows, surroundings); return true;
    default: return false;
    }
}

bool CopyTable(HWND owner, const form::ScheduleRows& rows) {
    const std::wstring text = Utf8ToWide(form::TabSeparated(form::BuildTable(rows)));
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    if (void* target = GlobalLock(memory)) {
        std::memcpy(target, text.c_str(), bytes);
        GlobalUnlock(memory);
    } else {
        GlobalFree(memory);
        return false;
    }
    // Another program may hold the clipboard for a moment.
    bool open = false;
    for (int attempt = 0; attempt < 10 && !(open = OpenClipboard(owner)); ++attempt) Sleep(20);
    if (!open) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!placed) GlobalFree(memory);  // the clipboard owns it only once placed
    CloseClipboard();
    return placed;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 24));
        DWORD done = 0;
        if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr)) return false;
        if (done == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        written += done;
    }
    return true;
}

std::optional<std::wstring> SaveWhole(const std::wstring& path, std::string_view bytes, const WriteBytes& write) {
    // The folder: the full path up to its file name.
    std::wstring full(MAX_PATH, L'\0');
    wchar_t* name = nullptr;
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), &name);
        if (length == 0) return Reason(GetLastError());
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length);
    }
    if (name == nullptr || *name == L'\0') return Reason(ERROR_INVALID_NAME);
    const std::wstring folder = full.substr(0, static_cast<std::size_t>(name - full.data()));

    // Not replaced, as the system refuses to (Wine would replace it).
    const DWORD existing = GetFileAttributesW(full.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == FILE_ATTRIBUTE_READONLY)
        return Utf8ToWide(form::WriteFailureReason(form::WriteFault::ReadOnlyFile, {}));

    wchar_t temporary[MAX_PATH] = {};
    if (GetTempFileNameW(folder.c_str(), L"spo", 0, temporary) == 0) return SaveReason(GetLastError(), full, folder);
    const auto failed = [&](DWORD error) {
        DeleteFileW(temporary);
        return std::optional<std::wstring>(SaveReason(error, full, folder));
    };
    const HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return failed(GetLastError());
    SetLastError(ERROR_SUCCESS);
    if (!write(file, bytes)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return failed(error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT);
    }
    if (!FlushFileBuffers(file)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return failed(error);
    }
    if (!CloseHandle(file)) return failed(GetLastError());
    if (!MoveFileExW(temporary, full.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return failed(GetLastError());
    return std::nullopt;
}

PageArea DocumentAreaOn(const PaperMetrics& paper) {
    const int dpiX = paper.dpiX > 0 ? paper.dpiX : 96;
    const int dpiY = paper.dpiY > 0 ? paper.dpiY : 96;
    const RECT printable{0, 0, paper.printableWidth, paper.printableHeight};
    if (paper.paperWidth <= 0 || paper.paperHeight <= 0) return {printable, dpiX, dpiY};
    // In the paper's millimetres, then back to the device context's pixels, whose
    // origin is the printable area's corner.
    const double mmX = 25.4 / dpiX;
    const double mmY = 25.4 / dpiY;
    const form::chart::Rect area = form::print::DocumentArea(
        paper.paperWidth * mmX, paper.paperHeight * mmY,
        {paper.offsetX * mmX, paper.offsetY * mmY, paper.printableWidth * mmX, paper.printableHeight * mmY}, 1);
    const auto x = [&](double mm) { return static_cast<LONG>(std::lround(mm / mmX)) - paper.offsetX; };
    const auto y = [&](double mm) { return static_cast<LONG>(std::lround(mm / mmY)) - paper.offsetY; };
    RECT rect{std::max(0L, x(area.left)), std::max(0L, y(area.top)), std::min<LONG>(paper.printableWidth, x(area.Right())),
              std::min<LONG>(paper.printableHeight, y(area.Bottom()))};
    if (rect.right <= rect.left || rect.bottom <= rect.top) rect = printable;
    return {rect, dpiX, dpiY};
}

int DrawSchedulePages(PageSink& sink, const PageArea& area, const form::ScheduleRows& rows, const LOGFONTW& messageFont) {
    if (area.dpiX <= 0 || area.dpiY <= 0 || area.area.right <= area.area.left || area.area.bottom <= area.area.top)
        return 0;
    const Scale scale(area);
    PrintMeasure measure(messageFont);
    const form::print::Document document = form::print::Paginate(
        rows, scale.UnitsX(area.area.right - area.area.left), scale.UnitsY(area.area.bottom - area.area.top),
        [&measure](std::string_view text, double pixelSize, bool bold) { return measure(text, pixelSize, bold); });
    PrintFonts fonts(scale, messageFont);
    for (int number = 1; number <= document.pages; ++number) {
        const HDC dc = sink.StartPage();
        if (dc == nullptr) return number - 1;
        DrawPage(dc, area, scale, fonts, document, rows, number);
        if (!sink.EndPage()) return number - 1;
    }
    return document.pages;
}

void AskAndPrint(HWND owner, const form::ScheduleRows& rows, const ExportSurroundings& surroundings) {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    const bool chosen = PrintDlgW(&dialog) && dialog.hDC != nullptr;
    if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
    if (!chosen) return;

    const HDC dc = dialog.hDC;
    const std::wstring name = Utf8ToWide(form::kWindow.caption);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    DWORD error = ERROR_SUCCESS;
    if (StartDocW(dc, &document) <= 0) {
        error = GetLastError();
    } else {
        PrinterPages pages(dc);
        const PageArea area = PrinterArea(dc);
        if (DrawSchedulePages(pages, area, rows, surroundings.readMessageFont()) > 0 && pages.error == 0) {
            if (EndDoc(dc) <= 0) error = GetLastError();
        } else {
            error = pages.error != 0 ? pages.error : ERROR_PRINT_CANCELLED;
            AbortDoc(dc);
        }
    }
    DeleteDC(dc);
    // Cancelled by the user, in a printer's own dialog (a file name to print to): nothing to say.
    if (error != ERROR_SUCCESS && error != ERROR_CANCELLED && error != ERROR_PRINT_CANCELLED)
        Tell(surroundings, owner, form::text::kPrintFailed, Reason(error));
}

}  // namespace win32
