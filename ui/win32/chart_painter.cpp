/*
 * Turns the chart's pictures, lists of areas, lines and texts in pixels, into GDI+ drawing on a
 * device context or into the bytes of a PNG. DrawChart and ChartPng lay out the rows themselves,
 * while PaintPicture takes a picture already laid out; all three start GDI+, run Prepare on their
 * Graphics and then share Paint. Layout gets its text widths from a Measurer that uses the same
 * settings, text format and choice of font family as the drawing, so the widths stay in step with
 * the letters.
 */
#include "win32/chart_painter.h"

// The layer builds lean: the imaging library's header wants the COM declarations first.
#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "win32/utf.h"
#include "win32/window_font.h"

namespace win32 {
namespace {

using form::chart::Ink;

// The imaging library, started on first use and kept for the life of the process.
bool ImagingStarted() {
    // A static local is initialised once even if several threads arrive together, and a failed
    // start is remembered, not tried again.
    static const bool started = [] {
        Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    return started;
}

// The Color constructor takes alpha first; the four values in another order would compile and give
// wrong colours.
Gdiplus::Color ColourOf(Ink ink) {
    const form::chart::Rgba c = form::chart::Colour(ink);
    return Gdiplus::Color(c.a, c.r, c.g, c.b);
}

// Moves a point of the picture to its place on the device: with the origin at (100, 50), the point
// (10.5, 20) lands at (110.5, 70). Fractions survive, so lines can lie between whole pixels.
Gdiplus::PointF At(form::chart::Point p, POINT origin) {
    return {static_cast<Gdiplus::REAL>(p.x + origin.x), static_cast<Gdiplus::REAL>(p.y + origin.y)};
}

// The first family of those installed that the imaging library makes a regular font of.
std::unique_ptr<Gdiplus::FontFamily> AnyInstalledFamily() {
    const Gdiplus::InstalledFontCollection installed;
    const INT count = installed.GetFamilyCount();
    if (count <= 0) return nullptr;
    const std::unique_ptr<Gdiplus::FontFamily[]> families(new Gdiplus::FontFamily[static_cast<std::size_t>(count)]);
    INT found = 0;
    if (installed.GetFamilies(count, families.get(), &found) != Gdiplus::Ok) return nullptr;
    // A family may be installed without a regular style, so each is tested. The match is cloned
    // because the array that owns it is gone on return.
    for (INT i = 0; i < found; ++i)
        if (families[i].GetLastStatus() == Gdiplus::Ok && families[i].IsStyleAvailable(Gdiplus::FontStyleRegular))
            return std::unique_ptr<Gdiplus::FontFamily>(families[i].Clone());
    return nullptr;
}

// The family asked for, or the nearest the imaging library makes fonts of: a
// message font it cannot use (a fresh Wine prefix names one that is not
// installed) would otherwise leave the chart without any text.
std::unique_ptr<Gdiplus::FontFamily> FamilyFor(const std::wstring& family) {
    // GDI+ objects cannot be made before the library has started, and ChartFontFamily comes here
    // without having started it.
    if (!ImagingStarted()) return nullptr;
    auto asked = std::make_unique<Gdiplus::FontFamily>(family.c_str());
    if (asked->GetLastStatus() == Gdiplus::Ok) return asked;
    // The generic family belongs to GDI+ and is shared, so a clone goes into the unique_ptr, which
    // would otherwise delete the library's own object.
    if (const Gdiplus::FontFamily* generic = Gdiplus::FontFamily::GenericSansSerif();
        generic != nullptr && generic->GetLastStatus() == Gdiplus::Ok)
        return std::unique_ptr<Gdiplus::FontFamily>(generic->Clone());
    return AnyInstalledFamily();
}

// The chart's family at each pixel size and weight the picture asks for. With no
// family at all (a system without fonts) the texts are not drawn.
class ChartFonts {
public:
    explicit ChartFonts(const std::wstring& family) : family_(FamilyFor(family)) {}

    // Makes a font on the first request for a size and weight, then returns it from the cache. The
    // pointer belongs to this object; null means that the text has to be skipped.
    const Gdiplus::Font* At(double pixelSize, bool bold) {
        if (!family_) return nullptr;
        // GDI+ refuses a font of size zero or less. Raised to one pixel, sizes 0.4 and 1.0 share
        // one cache entry.
        const auto size = static_cast<Gdiplus::REAL>(std::max(1.0, pixelSize));
        // Looking up a new key inserts an empty pointer, which is filled just below. A font that
        // could not be made stays in the map and is turned away by its status each time.
        std::unique_ptr<Gdiplus::Font>& font = fonts_[{size, bold}];
        if (!font)
            font = std::make_unique<Gdiplus::Font>(family_.get(), size,
                                                   bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular,
                                                   Gdiplus::UnitPixel);
        return font->GetLastStatus() == Gdiplus::Ok ? font.get() : nullptr;
    }

private:
    // Null when no usable family was found.
    std::unique_ptr<Gdiplus::FontFamily> family_;
    std::map<std::pair<Gdiplus::REAL, bool>, std::unique_ptr<Gdiplus::Font>> fonts_;
};

// Texts are laid out and drawn with the typographic format: advances without the
// padding the default format adds, so that what was measured is what is drawn.
std::unique_ptr<Gdiplus::StringFormat> TextFormat(form::chart::Align align) {
    // The typographic format is one object shared within GDI+, so a copy is made before anything
    // is changed on it.
    auto format = std::make_unique<Gdiplus::StringFormat>(Gdiplus::StringFormat::GenericTypographic());
    // This replaces the format's flags as a whole. A text wider than its box stays on one line and
    // is not cut off, and spaces at its end count in the width.
    format->SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoClip |
                           Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    switch (align) {
    case form::chart::Align::Start: format->SetAlignment(Gdiplus::StringAlignmentNear); break;
    case form::chart::Align::Middle: format->SetAlignment(Gdiplus::StringAlignmentCenter); break;
    case form::chart::Align::End: format->SetAlignment(Gdiplus::StringAlignmentFar); break;
    }
    // Line alignment is the vertical one: the text sits in the middle of its box's height.
    format->SetLineAlignment(Gdiplus::StringAlignmentCenter);
    return format;
}

// Pixel centres at half-pixel coordinates, as the picture's geometry counts them.
void Prepare(Gdiplus::Graphics& graphics) {
    // On a printer the default unit is 1/100 inch, so without this a printed chart would come out
    // at another scale.
    graphics.SetPageUnit(Gdiplus::UnitPixel);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    // This hint smooths the letters without fitting them to the pixel grid, so their advances
    // scale evenly with the font size.
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
}

std::unique_ptr<Gdiplus::Pen> PenFor(Ink ink, form::chart::Stroke stroke, double width) {
    auto pen = std::make_unique<Gdiplus::Pen>(ColourOf(ink), static_cast<Gdiplus::REAL>(width));
    // Round joins keep the sharp bends of a polyline from growing long spikes.
    pen->SetLineJoin(Gdiplus::LineJoinRound);
    if (stroke == form::chart::Stroke::Dashed) {
        Gdiplus::REAL dashes[std::size(form::chart::kDashPattern)];
        for (std::size_t i = 0; i < std::size(dashes); ++i) dashes[i] = static_cast<Gdiplus::REAL>(form::chart::kDashPattern[i]);
        // GDI+ counts dash lengths in pen widths, not pixels: a value of 4 with a pen 1.5 pixels
        // wide draws a dash of 6 pixels.
        pen->SetDashPattern(dashes, static_cast<INT>(std::size(dashes)));
    }
    return pen;
}

// The order is also the stacking: areas lie lowest, then segments, polylines and texts, each over
// the ones before. Graphics must already have been through Prepare.
void Paint(Gdiplus::Graphics& graphics, POINT origin, const form::chart::Picture& picture, const std::wstring& family) {
    for (const form::chart::Area& area : picture.areas) {
        std::vector<Gdiplus::PointF> outline;
        outline.reserve(area.outline.size());
        for (const form::chart::Point& p : area.outline) outline.push_back(At(p, origin));
        const Gdiplus::SolidBrush brush(ColourOf(area.ink));
        // GDI+ closes the outline itself, so the last point need not repeat the first.
        graphics.FillPolygon(&brush, outline.data(), static_cast<INT>(outline.size()), Gdiplus::FillModeAlternate);
    }
    // The pen is a temporary that lives to the end of the whole statement, so the pointer from
    // get() holds during the call.
    for (const form::chart::Segment& s : picture.segments)
        graphics.DrawLine(PenFor(s.ink, s.stroke, s.width).get(), At(s.from, origin), At(s.to, origin));
    for (const form::chart::Polyline& line : picture.polylines) {
        std::vector<Gdiplus::PointF> points;
        points.reserve(line.points.size());
        for (const form::chart::Point& p : line.points) points.push_back(At(p, origin));
        // One call for all the points, so that bends get the pen's round join and a dash pattern
        // runs on through them instead of starting afresh at each.
        graphics.DrawLines(PenFor(line.ink, line.stroke, line.width).get(), points.data(),
                           static_cast<INT>(points.size()));
    }
    // Leaves before a font family is looked up for nothing.
    if (picture.texts.empty()) return;
    ChartFonts fonts(family);
    const Gdiplus::SolidBrush ink(ColourOf(Ink::Text));
    for (const form::chart::Text& t : picture.texts) {
        const Gdiplus::Font* font = fonts.At(t.pixelSize, t.bold);
        if (font == nullptr) continue;
        const std::wstring text = Utf8ToWide(t.text);
        const Gdiplus::RectF box(static_cast<Gdiplus::REAL>(t.box.left + origin.x),
                                 static_cast<Gdiplus::REAL>(t.box.top + origin.y), static_cast<Gdiplus::REAL>(t.box.width),
                                 static_cast<Gdiplus::REAL>(t.box.height));
        graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), font, box,
                            TextFormat(t.align).get(), &ink);
    }
}

// Measures on a memory device context of the screen's kind, with the settings the drawing uses.
class Measurer {
public:
    explicit Measurer(const std::wstring& family)
        : dc_(CreateCompatibleDC(nullptr)), graphics_(std::make_unique<Gdiplus::Graphics>(dc_)), fonts_(family) {
        Prepare(*graphics_);
    }
    ~Measurer() {
        // The Graphics must go before the device context it was made on. Left to the member's own
        // destructor, it would go after DeleteDC.
        graphics_.reset();
        DeleteDC(dc_);
    }
    // The device context has one owner; a copy would delete it a second time.
    Measurer(const Measurer&) = delete;
    Measurer& operator=(const Measurer&) = delete;

    // Gives the advance width in pixels, in the regular weight. Empty text, or a system without a
    // usable font, measures 0.
    double Width(std::string_view text, double pixelSize) {
        const std::wstring wide = Utf8ToWide(text);
        const Gdiplus::Font* font = fonts_.At(pixelSize, false);
        if (wide.empty() || font == nullptr) return 0;
        Gdiplus::RectF bounds;
        graphics_->MeasureString(wide.c_str(), static_cast<INT>(wide.size()), font,
                                Gdiplus::PointF(0, 0), TextFormat(form::chart::Align::Start).get(), &bounds);
        return bounds.Width;
    }

private:
    // Members are built in the order declared, and graphics_ is made from dc_, so dc_ has to stay
    // first.
    HDC dc_;
    std::unique_ptr<Gdiplus::Graphics> graphics_;
    ChartFonts fonts_;
};

// The encoder of PNG files.
std::optional<CLSID> PngEncoder() {
    UINT count = 0;
    UINT bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return std::nullopt;
    // The size reported covers more than count structures, since the strings they point at lie in
    // the same block. Hence a byte buffer, and a CLSID returned by value before the buffer goes.
    std::vector<unsigned char> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return std::nullopt;
    for (UINT i = 0; i < count; ++i)
        if (encoders[i].MimeType != nullptr && std::wstring(encoders[i].MimeType) == L"image/png")
            return encoders[i].Clsid;
    return std::nullopt;
}

// The whole content of a stream in memory.
std::optional<std::vector<unsigned char>> StreamBytes(IStream* stream) {
    STATSTG stat{};
    // Without this flag the stream could also return a name that would have to be freed.
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
    const LARGE_INTEGER start{};
    // Writing leaves the position at the end, where a read would find nothing.
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr))) return std::nullopt;
    ULONG read = 0;
    // A short read counts as a failure, so a truncated image is not passed on. An empty stream
    // skips the read and gives an empty vector.
    if (!bytes.empty() &&
        (FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) || read != bytes.size()))
        return std::nullopt;
    return bytes;
}

}  // namespace

std::wstring MessageFamily() { return ReadMessageFont().lfFaceName; }

std::wstring ChartFontFamily(const std::wstring& family) {
    const std::unique_ptr<Gdiplus::FontFamily> found = FamilyFor(family);
    // 32 characters with the closing null, the size that GetFamilyName expects.
    WCHAR name[LF_FACESIZE] = {};
    if (!found || found->GetFamilyName(name) != Gdiplus::Ok) return {};
    return name;
}

form::chart::MeasureText ChartMeasure(const std::wstring& family) {
    // GDI+ has to be running before the Measurer builds its Graphics.
    ImagingStarted();
    // Copies of the returned function share this one Measurer, so its device context and cached
    // fonts last as long as any of them.
    auto measurer = std::make_shared<Measurer>(family);
    return [measurer](std::string_view text, double pixelSize) { return measurer->Width(text, pixelSize); };
}

void PaintPicture(HDC dc, POINT origin, const form::chart::Picture& picture, const std::wstring& family) {
    if (!ImagingStarted()) return;
    Gdiplus::Graphics graphics(dc);
    Prepare(graphics);
    Paint(graphics, origin, picture, family);
}

void DrawChart(HDC dc, const RECT& area, const form::ScheduleRows& rows, const std::wstring& family) {
    if (!ImagingStarted()) return;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    // Layout sees only a size, and Paint adds the position: an area from (100, 50) to (900, 550)
    // is laid out as 800 by 500 and drawn from the origin (100, 50).
    const form::chart::Picture picture = form::chart::Layout(rows, width, height, ChartMeasure(family));
    Gdiplus::Graphics graphics(dc);
    Prepare(graphics);
    const Gdiplus::SolidBrush background(ColourOf(Ink::Background));
    graphics.FillRectangle(&background, area.left, area.top, width, height);
    Paint(graphics, {area.left, area.top}, picture, family);
}

std::optional<std::vector<unsigned char>> ChartPng(const form::ScheduleRows& rows, int width, int height,
                                                   std::optional<std::size_t> cursor, const std::wstring& family) {
    if (!ImagingStarted() || width <= 0 || height <= 0) return std::nullopt;
    const std::optional<CLSID> png = PngEncoder();
    if (!png) return std::nullopt;
    Gdiplus::Bitmap image(width, height, PixelFormat32bppARGB);
    if (image.GetLastStatus() != Gdiplus::Ok) return std::nullopt;
    {
        // The block ends the Graphics before the bitmap is saved, so that all drawing has reached
        // the image by then.
        Gdiplus::Graphics graphics(&image);
        Prepare(graphics);
        graphics.Clear(ColourOf(Ink::Background));
        Paint(graphics, {0, 0}, form::chart::Layout(rows, width, height, ChartMeasure(family), cursor), family);
    }
    IStream* stream = nullptr;
    // TRUE ties the memory to the stream, so the Release below frees it. StreamBytes has copied
    // the content by that time.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return std::nullopt;
    std::optional<std::vector<unsigned char>> bytes;
    // When saving fails, bytes stays without a value, and the stream is still released on the way
    // out.
    if (image.Save(stream, &*png, nullptr) == Gdiplus::Ok) bytes = StreamBytes(stream);
    stream->Release();
    return bytes;
}

}  // namespace win32
