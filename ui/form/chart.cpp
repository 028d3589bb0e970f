#include "form/chart.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

#include "core/savings.h"
#include "form/texts.h"

namespace form::chart {
namespace {

constexpr std::string_view kBalanceName = text::kBalance;
constexpr std::string_view kDepositedName = text::kDeposited;
constexpr std::string_view kInterestName = text::kInterest;
constexpr std::string_view kValueAxisName = text::kValueAxis;
constexpr std::string_view kPeriodAxisName = text::kPeriodAxis;

// The labels' pixel size grows with the area: 29 px on a maximised 1920 × 1080
// window, never below 12 px.
constexpr double kSmallestText = 12;
double TextSize(double width, double height) { return std::max(kSmallestText, std::min(width / 64, height / 36)); }

// A round step no smaller than rough: mantissa 1, 2 or 5 times 10^exponent.
struct Step {
    int mantissa;
    int exponent;
};
Step RoundStep(double rough) {
    int exponent = static_cast<int>(std::floor(std::log10(rough)));
    const double fraction = rough / std::pow(10.0, exponent);
    int mantissa = 10;
    for (const int m : {1, 2, 5})
        if (fraction <= m * (1 + 1e-9)) {
            mantissa = m;
            break;
        }
    if (mantissa == 10) {
        mantissa = 1;
        ++exponent;
    }
    return {mantissa, exponent};
}

// k steps, each product of small integers exact, then one scaling by a power of ten.
double Multiple(double k, Step step) {
    const double power = std::pow(10.0, std::abs(step.exponent));
    const double units = k * step.mantissa;
    return step.exponent >= 0 ? units * power : units / power;
}

double Finite(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// y = offset + slope × value, with no intermediate result beyond the double range.
struct ValueScale {
    double offset;
    double slope;
    double operator()(double value) const { return offset + slope * value; }
};
ValueScale ScaleFor(const Ticks& ticks, const Rect& plot) {
    const double slope = -(plot.height / 2) / (ticks.high / 2 - ticks.low / 2);
    return {plot.Bottom() - slope * ticks.low, slope};
}

// One series reduced to the plot's pixel columns: per column its first, smallest,
// largest and last value, in the order of their periods. With no more than two
// periods per column every period stays.
class ColumnReducer {
public:
    ColumnReducer(std::size_t periods, std::size_t columns) : periods_(periods), columns_(columns) {}

    bool Reduces() const { return periods_ > 2 * columns_; }

    // Periods arrive in order, 1 to periods, each with its pixel column.
    void Add(std::size_t period, std::size_t column, double value) {
        if (!Reduces()) {
            kept_.push_back({period, value});
            return;
        }
        if (!open_ || column != column_) {
            Close();
            open_ = true;
            column_ = column;
            first_ = last_ = low_ = high_ = {period, value};
            return;
        }
        last_ = {period, value};
        if (value < low_.value) low_ = last_;
        if (value > high_.value) high_ = last_;
    }

    struct Kept {
        std::size_t period;
        double value;
    };
    const std::vector<Kept>& Finish() {
        Close();
        return kept_;
    }

private:
    void Close() {
        if (!open_) return;
        Kept run[] = {first_, low_, high_, last_};
        std::sort(std::begin(run), std::end(run), [](const Kept& a, const Kept& b) { return a.period < b.period; });
        for (const Kept& k : run)
            if (kept_.empty() || kept_.back().period != k.period) kept_.push_back(k);
        open_ = false;
    }

    std::size_t periods_;
    std::size_t columns_;
    std::vector<Kept> kept_;
    bool open_ = false;
    std::size_t column_ = 0;
    Kept first_{}, last_{}, low_{}, high_{};
};

std::size_t PeriodStep(std::size_t periods, std::size_t wanted) {
    const Step step = RoundStep(static_cast<double>(periods) / static_cast<double>(std::max<std::size_t>(wanted, 1)));
    if (step.exponent < 0) return 1;
    return static_cast<std::size_t>(Multiple(1, step));
}

}  // namespace

Rgba Colour(Ink ink) {
    switch (ink) {
    case Ink::Background: return {255, 255, 255, 255};
    case Ink::Text: return {26, 26, 26, 255};      // 17 : 1 on white
    case Ink::Axis: return {64, 64, 64, 255};      // 10 : 1
    case Ink::Grid: return {217, 217, 217, 255};
    case Ink::Balance: return {0, 114, 178, 255};  // blue, 5.1 : 1
    case Ink::Deposited: return {213, 94, 0, 255}; // vermilion, 3.9 : 1
    case Ink::Interest: return {0, 114, 178, 56};  // the balance's blue, light
    case Ink::Cursor: return {64, 64, 64, 255};
    }
    return {0, 0, 0, 255};
}

Ticks ValueTicks(double low, double high, std::size_t wanted, const core::FormatSettings& settings) {
    wanted = std::max<std::size_t>(wanted, 1);
    const double count = static_cast<double>(wanted);
    // A range too narrow to divide (all values zero, or nearly) gets the unit range.
    if (!(high / count - low / count > 1e-300)) {
        low = low < 0 ? -1 : 0;
        high = high > 0 || low == 0 ? 1 : 0;
    }
    const Step step = RoundStep(high / count - low / count);
    Ticks ticks;
    ticks.step = Multiple(1, step);
    const double first = std::floor(low / ticks.step);
    const double last = std::ceil(high / ticks.step);
    ticks.low = Finite(Multiple(first, step), low);
    ticks.high = Finite(Multiple(last, step), high);
    const int decimals = std::max(0, -step.exponent);
    for (double k = first; k <= last; ++k) {
        const double value = Multiple(k, step);
        if (!std::isfinite(value)) continue;
        ticks.values.push_back(value);
        ticks.labels.push_back(core::FloatToStrF(value, core::TFloatFormat::ffFixed, 15, decimals, settings));
    }
    return ticks;
}

std::string Title(const ScheduleInputs& typed) {
    return "Sporenie: vklad " + typed.deposit + " €, " + typed.rate + " % ročne, " + typed.period + ", " + typed.count +
           " období";
}

std::string Description(const ScheduleRows& rows) {
    if (rows.Empty()) return std::string(kNothingToShow);
    return "Našetrená a vložená suma po každom z " + core::IntToStr(static_cast<core::Count>(rows.Periods())) +
           " období. " + PeriodReadout(rows, rows.Periods()) + ".";
}

std::optional<std::size_t> PeriodAt(const Picture& picture, double x) {
    if (picture.periods == 0 || picture.plot.width <= 0) return std::nullopt;
    const double n = std::round((x - picture.plot.left) / picture.plot.width * static_cast<double>(picture.periods));
    return static_cast<std::size_t>(std::clamp(n, 1.0, static_cast<double>(picture.periods)));
}

std::optional<std::size_t> MoveCursor(std::optional<std::size_t> cursor, CursorKey key, std::size_t periods) {
    if (periods == 0) return std::nullopt;
    const std::size_t page = std::max<std::size_t>(1, periods / 10);
    const auto back = [&](std::size_t by) { return cursor ? (*cursor > by ? *cursor - by : 1) : periods; };
    const auto forward = [&](std::size_t by) { return cursor ? std::min(*cursor + by, periods) : 1; };
    switch (key) {
    case CursorKey::Left: return back(1);
    case CursorKey::Right: return forward(1);
    case CursorKey::PageUp: return back(page);
    case CursorKey::PageDown: return forward(page);
    case CursorKey::Home: return 1;
    case CursorKey::End: return periods;
    }
    return cursor;
}

Picture Layout(const ScheduleRows& rows, double width, double height, const MeasureText& measure,
               std::optional<std::size_t> cursor) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    const double px = TextSize(width, height);
    picture.textSize = px;
    const double pad = px * 0.6;
    const double lineHeight = px * 1.5;
    const double lineWidth = std::max(2.0, px / 6);

    if (rows.Empty()) {
        picture.texts.push_back({std::string(kNothingToShow), {0, 0, width, height}, Align::Middle, px, false});
        return picture;
    }
    const std::size_t periods = rows.Periods();
    picture.periods = periods;

    // Top: the title, then the legend centred as one row.
    double y = pad;
    const double titleSize = px * 1.15;
    picture.texts.push_back({Title(rows.typed), {0, y, width, titleSize * 1.5}, Align::Middle, titleSize, true});
    y += titleSize * 1.5;
    {
        const double sample = px * 2.5;
        const double gap = px * 0.5;
        const double spacing = px * 1.5;
        const std::string_view names[] = {kBalanceName, kDepositedName, kInterestName};
        double total = 0;
        double widths[3];
        for (int i = 0; i < 3; ++i) {
            widths[i] = measure(names[i], px);
            total += sample + gap + widths[i] + (i < 2 ? spacing : 0);
        }
        double x = std::max(pad, (width - total) / 2);
        const double mid = y + lineHeight / 2;
        for (int i = 0; i < 3; ++i) {
            if (i == 0) picture.segments.push_back({{x, mid}, {x + sample, mid}, Ink::Balance, Stroke::Solid, lineWidth});
            if (i == 1)
                picture.segments.push_back({{x, mid}, {x + sample, mid}, Ink::Deposited, Stroke::Dashed, lineWidth});
            if (i == 2)
                picture.areas.push_back(
                    {{{x, mid - px * 0.4}, {x + sample, mid - px * 0.4}, {x + sample, mid + px * 0.4}, {x, mid + px * 0.4}},
                     Ink::Interest});
            x += sample + gap;
            picture.texts.push_back({std::string(names[i]), {x, y, widths[i], lineHeight}, Align::Start, px, false});
            x += widths[i] + spacing;
        }
        y += lineHeight;
    }
    // "€" above the value labels, clear of the topmost one, which is centred on the plot's top.
    const double valueNameTop = y;
    y += lineHeight * 1.5;

    // Bottom, upwards: the readout, "obdobie", the period labels.
    const double readoutTop = height - pad - lineHeight;
    const double periodNameTop = readoutTop - lineHeight;
    const double periodLabelTop = periodNameTop - lineHeight;
    const double tick = px * 0.35;
    Rect plot;
    plot.top = y;
    plot.height = std::max(1.0, periodLabelTop - tick - y);

    // The range of both series, zero included. The plot's width depends on the
    // value labels, which depend on the range: the range comes first.
    double low = 0;
    double high = 0;
    for (std::size_t n = 1; n <= periods; ++n) {
        const double b = rows.balances[n - 1];
        const double d = DepositedForDrawing(rows, n);
        low = std::min({low, b, d});
        high = std::max({high, b, d});
    }
    const std::size_t wantedValueTicks = std::max<std::size_t>(2, static_cast<std::size_t>(plot.height / (px * 3)));
    const Ticks ticks = ValueTicks(low, high, wantedValueTicks, rows.settings);
    double labelWidth = measure(kValueAxisName, px);
    for (const std::string& label : ticks.labels) labelWidth = std::max(labelWidth, measure(label, px));
    plot.left = pad + labelWidth + tick + px * 0.3;
    const double lastLabelHalf = measure(core::IntToStr(static_cast<core::Count>(periods)), px) / 2;
    plot.width = std::max(1.0, width - pad - std::max(px, lastLabelHalf) - plot.left);
    picture.plot = plot;
    picture.low = ticks.low;
    picture.high = ticks.high;

    // Value axis: grid lines, zero darker, labels right-aligned, "€" above them.
    const ValueScale toY = ScaleFor(ticks, plot);
    for (std::size_t i = 0; i < ticks.values.size(); ++i) {
        const double ty = toY(ticks.values[i]);
        const bool zero = ticks.values[i] == 0;
        picture.segments.push_back({{plot.left - tick, ty}, {plot.Right(), ty}, zero ? Ink::Axis : Ink::Grid, Stroke::Solid,
                                    zero ? 1.5 : 1.0});
        picture.texts.push_back({ticks.labels[i], {pad, ty - lineHeight / 2, labelWidth, lineHeight}, Align::End, px, false});
    }
    picture.texts.push_back({std::string(kValueAxisName), {pad, valueNameTop, labelWidth, lineHeight}, Align::End, px, true});

    // Period axis: the frame's two axes, round period numbers from 0, "obdobie" below.
    const auto toX = [&](std::size_t n) {
        return plot.left + static_cast<double>(n) / static_cast<double>(periods) * plot.width;
    };
    picture.segments.push_back({{plot.left, plot.top}, {plot.left, plot.Bottom()}, Ink::Axis, Stroke::Solid, 1.5});
    picture.segments.push_back({{plot.left, plot.Bottom()}, {plot.Right(), plot.Bottom()}, Ink::Axis, Stroke::Solid, 1.5});
    const double periodLabelWidth = measure(core::IntToStr(static_cast<core::Count>(periods)), px) + px * 2;
    const std::size_t periodStep =
        PeriodStep(periods, static_cast<std::size_t>(std::max(1.0, plot.width / periodLabelWidth)));
    for (std::size_t n = 0; n <= periods; n += periodStep) {
        const double tx = toX(n);
        picture.segments.push_back({{tx, plot.Bottom()}, {tx, plot.Bottom() + tick}, Ink::Axis, Stroke::Solid, 1.0});
        const std::string label = core::IntToStr(static_cast<core::Count>(n));
        const double w = measure(label, px);
        picture.texts.push_back({label, {tx - w / 2, periodLabelTop, w, lineHeight}, Align::Middle, px, false});
    }
    picture.texts.push_back(
        {std::string(kPeriodAxisName), {plot.left, periodNameTop, plot.width, lineHeight}, Align::Middle, px, true});

    // The two series and the gap between them.
    const std::size_t columns = std::max<std::size_t>(1, static_cast<std::size_t>(plot.width));
    ColumnReducer balanceColumns(periods, columns);
    ColumnReducer depositedColumns(periods, columns);
    for (std::size_t n = 1; n <= periods; ++n) {
        const auto column = std::min(columns - 1, static_cast<std::size_t>(toX(n) - plot.left));
        balanceColumns.Add(n, column, rows.balances[n - 1]);
        depositedColumns.Add(n, column, DepositedForDrawing(rows, n));
    }
    const auto toPoints = [&](const std::vector<ColumnReducer::Kept>& kept) {
        std::vector<Point> points;
        points.reserve(kept.size() + 1);
        for (const ColumnReducer::Kept& k : kept) points.push_back({toX(k.period), toY(k.value)});
        // A single period is drawn as a short level stroke ending at its point.
        if (points.size() == 1) points.insert(points.begin(), {points.front().x - px, points.front().y});
        return points;
    };
    std::vector<Point> balancePoints = toPoints(balanceColumns.Finish());
    std::vector<Point> depositedPoints = toPoints(depositedColumns.Finish());
    Area gap{balancePoints, Ink::Interest};
    gap.outline.insert(gap.outline.end(), depositedPoints.rbegin(), depositedPoints.rend());
    picture.areas.push_back(std::move(gap));
    picture.polylines.push_back({std::move(depositedPoints), Ink::Deposited, Stroke::Dashed, lineWidth});
    picture.polylines.push_back({std::move(balancePoints), Ink::Balance, Stroke::Solid, lineWidth});

    picture.readout = {pad, readoutTop, width - 2 * pad, lineHeight};
    if (cursor) Append(picture, CursorOverlay(picture, rows, *cursor));
    return picture;
}

Picture CursorOverlay(const Picture& picture, const ScheduleRows& rows, std::size_t cursor) {
    Picture overlay;
    if (picture.periods == 0 || picture.periods != rows.Periods() || cursor < 1 || cursor > picture.periods)
        return overlay;
    const Rect& plot = picture.plot;
    const double x = plot.left + static_cast<double>(cursor) / static_cast<double>(picture.periods) * plot.width;
    overlay.segments.push_back({{x, plot.top}, {x, plot.Bottom()}, Ink::Cursor, Stroke::Solid, 1.0});
    overlay.texts.push_back({PeriodReadout(rows, cursor), picture.readout, Align::Start, picture.textSize, false});
    return overlay;
}

void Append(Picture& picture, Picture overlay) {
    const auto move = [](auto& to, auto& from) { std::move(from.begin(), from.end(), std::back_inserter(to)); };
    move(picture.areas, overlay.areas);
    move(picture.segments, overlay.segments);
    move(picture.polylines, overlay.polylines);
    move(picture.texts, overlay.texts);
}

}  // namespace form::chart
