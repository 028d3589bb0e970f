#include "form/chart.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

#include "core/savings.h"
#include "form/texts.h"
#include "form/typed_text.h"

namespace form::chart {
namespace {

constexpr std::string_view kBalanceName = text::kBalance;
constexpr std::string_view kDepositedName = text::kDeposited;
constexpr std::string_view kInterestName = text::kInterest;
constexpr std::string_view kPeriodAxisName = text::kPeriodAxis;

// The labels' pixel size grows with the area: 29 px on a maximised 1920 × 1080
// window, never below 12 px.
constexpr double kSmallestText = 12;
// The tighter side decides: an 800 × 600 area gives min(12.5, 16.7) = 12.5 px.
double TextSize(double width, double height) { return std::max(kSmallestText, std::min(width / 64, height / 36)); }

// A round step no smaller than rough: mantissa 1, 2 or 5 times 10^exponent.
struct Step {
    int mantissa;
    int exponent;
};
// rough must be positive and finite, since its logarithm becomes an int. For 37 the exponent is 1
// and the fraction 3.7, which the first mantissa not below it, 5, turns into a step of 50.
Step RoundStep(double rough) {
    int exponent = static_cast<int>(std::floor(std::log10(rough)));
    const double fraction = rough / std::pow(10.0, exponent);
    int mantissa = 10;
    // The tolerance keeps a quotient that rounding has pushed just past 1, 2 or 5 on that
    // mantissa; without it the step would jump to the next size up.
    for (const int m : {1, 2, 5})
        if (fraction <= m * (1 + 1e-9)) {
            mantissa = m;
            break;
        }
    // A fraction above 5 found no mantissa: 70 has fraction 7, and 10 × 10^1 is stored as 1 × 10^2
    // so that the mantissa stays 1, 2 or 5.
    if (mantissa == 10) {
        mantissa = 1;
        ++exponent;
    }
    return {mantissa, exponent};
}

// k steps, each product of small integers exact, then one scaling by a power of ten.
double Multiple(double k, Step step) {
    // A negative exponent divides by a positive power, because 10 is exact as a double and 0.1 is
    // not: three steps of 0.1 give 3 / 10 = 0.3, where 3 × 0.1 would give 0.30000000000000004.
    const double power = std::pow(10.0, std::abs(step.exponent));
    const double units = k * step.mantissa;
    return step.exponent >= 0 ? units * power : units / power;
}

double Finite(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// The power of ten, a multiple of three, that the value labels count in: the
// smallest that keeps the axis' ends below 10 000 units.
int UnitExponent(double low, double high) {
    const double largest = std::max(std::abs(low), std::abs(high));
    int exponent = 0;
    while (largest / std::pow(10.0, exponent) >= 1e4) exponent += 3;
    return exponent;
}

std::string UnitName(int exponent) {
    switch (exponent) {
    case 0: return std::string(text::kValueAxisEuro);
    case 3: return std::string(text::kValueAxisThousands);
    case 6: return std::string(text::kValueAxisMillions);
    case 9: return std::string(text::kValueAxisBillions);
    default:
        return std::string(text::kValueAxisPowerOfTen) + core::IntToStr(exponent) + " " +
               std::string(text::kValueAxisEuro);
    }
}

// y = offset + slope × value, with no intermediate result beyond the double range.
struct ValueScale {
    double offset;
    double slope;
    double operator()(double value) const { return offset + slope * value; }
};
ValueScale ScaleFor(const Ticks& ticks, const Rect& plot) {
    // Both ends are halved before the subtraction so that a range from about -1.7e308 to 1.7e308
    // does not overflow. The sign is negative because y grows downwards: with a plot from 50 to
    // 250 and ticks from 0 to 400 the slope is -0.5 and the offset 250, so 400 lands on 50.
    // ticks.high must lie above ticks.low.
    const double slope = -(plot.height / 2) / (ticks.high / 2 - ticks.low / 2);
    return {plot.Bottom() - slope * ticks.low, slope};
}

// One series reduced to the plot's pixel columns: per column its first, smallest,
// largest and last value, in the order of their periods. With no more than two
// periods per column every period stays.
class ColumnReducer {
public:
    ColumnReducer(std::size_t periods, std::size_t columns) : periods_(periods), columns_(columns) {}

    // With 400 columns, 800 periods are kept whole and 801 are reduced.
    bool Reduces() const { return periods_ > 2 * columns_; }

    // Periods arrive in order, 1 to periods, each with its pixel column.
    void Add(std::size_t period, std::size_t column, double value) {
        if (!Reduces()) {
            kept_.push_back({period, value});
            return;
        }
        // A change of column ends the previous run, so a column's periods must arrive together;
        // the first value of a run starts out in all four roles.
        if (!open_ || column != column_) {
            Close();
            open_ = true;
            column_ = column;
            first_ = last_ = low_ = high_ = {period, value};
            return;
        }
        last_ = {period, value};
        // Strict comparisons keep the earliest period among equal values, so in a level column the
        // lowest and highest both stay at the first period.
        if (value < low_.value) low_ = last_;
        if (value > high_.value) high_ = last_;
    }

    struct Kept {
        std::size_t period;
        double value;
    };
    // The last column has no successor to close it, so it is closed here; without this call its
    // periods would be missing. The returned list belongs to the reducer and must not outlive it.
    const std::vector<Kept>& Finish() {
        Close();
        return kept_;
    }

private:
    void Close() {
        if (!open_) return;
        // One period may hold several roles. Values 5, 6, 7 at periods 11 to 13 give first = low =
        // 11 and high = last = 13; sorting brings the duplicates together, so comparing with the
        // last kept period is enough to leave just 11 and 13.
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

// periods must be at least 1, as RoundStep takes a logarithm. 60 periods with 14 labels wanted
// give 4.29, so a step of 5. When there is room for more labels than periods the step could become
// a fraction such as 0.2, and 1 is returned instead.
std::size_t PeriodStep(std::size_t periods, std::size_t wanted) {
    const Step step = RoundStep(static_cast<double>(periods) / static_cast<double>(std::max<std::size_t>(wanted, 1)));
    if (step.exponent < 0) return 1;
    return static_cast<std::size_t>(Multiple(1, step));
}

// ---------------------------------------------------------------- Layout's steps

// The sizes every part of the picture is measured in, from the area's.
struct Sizes {
    double px;          // the labels' pixel size
    double pad;         // round the picture
    double lineHeight;  // of a line of labels
    double lineWidth;   // of the series and their legend samples
    double tick;        // an axis' tick marks
};

Sizes SizesFor(double width, double height) {
    const double px = TextSize(width, height);
    return {px, px * 0.6, px * 1.5, std::max(2.0, px / 6), px * 0.35};
}

// Writes the title across the top; returns where the legend goes.
double AddTitle(Picture& picture, const ScheduleRows& rows, const Sizes& sizes) {
    const double top = sizes.pad;
    const double titleSize = sizes.px * 1.15;
    picture.texts.push_back({Title(rows.typed), {0, top, picture.width, titleSize * 1.5}, Align::Middle, titleSize, true});
    return top + titleSize * 1.5;
}

// The legend centred as one row at top: each series' sample, then its name.
// Returns the top of the row below.
double AddLegend(Picture& picture, double top, const MeasureText& measure, const Sizes& sizes) {
    const double px = sizes.px;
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
    double x = std::max(sizes.pad, (picture.width - total) / 2);
    const double mid = top + sizes.lineHeight / 2;
    for (int i = 0; i < 3; ++i) {
        if (i == 0) picture.segments.push_back({{x, mid}, {x + sample, mid}, Ink::Balance, Stroke::Solid, sizes.lineWidth});
        if (i == 1)
            picture.segments.push_back({{x, mid}, {x + sample, mid}, Ink::Deposited, Stroke::Dashed, sizes.lineWidth});
        if (i == 2)
            picture.areas.push_back(
                {{{x, mid - px * 0.4}, {x + sample, mid - px * 0.4}, {x + sample, mid + px * 0.4}, {x, mid + px * 0.4}},
                 Ink::Interest});
        x += sample + gap;
        picture.texts.push_back({std::string(names[i]), {x, top, widths[i], sizes.lineHeight}, Align::Start, px, false});
        x += widths[i] + spacing;
    }
    return top + sizes.lineHeight;
}

// The rows at the bottom, upwards from the area's foot.
struct BottomRows {
    double readoutTop;
    double periodNameTop;
    double periodLabelTop;
};

BottomRows BottomRowsFor(double height, const Sizes& sizes) {
    const double readoutTop = height - sizes.pad - sizes.lineHeight;
    const double periodNameTop = readoutTop - sizes.lineHeight;
    return {readoutTop, periodNameTop, periodNameTop - sizes.lineHeight};
}

// The smallest and largest value of both series, zero included.
std::pair<double, double> SeriesRange(const ScheduleRows& rows) {
    double low = 0;
    double high = 0;
    for (std::size_t n = 1; n <= rows.Periods(); ++n) {
        const double b = rows.balances[n - 1];
        const double d = DepositedForDrawing(rows, n);
        low = std::min({low, b, d});
        high = std::max({high, b, d});
    }
    return {low, high};
}

// Value axis: grid lines, zero darker, labels right-aligned, "€" above them.
void AddValueAxis(Picture& picture, const Ticks& ticks, const ValueScale& toY, double labelWidth, double nameTop,
                  const Sizes& sizes) {
    const Rect& plot = picture.plot;
    for (std::size_t i = 0; i < ticks.values.size(); ++i) {
        const double ty = toY(ticks.values[i]);
        const bool zero = ticks.values[i] == 0;
        picture.segments.push_back({{plot.left - sizes.tick, ty}, {plot.Right(), ty}, zero ? Ink::Axis : Ink::Grid,
                                    Stroke::Solid, zero ? 1.5 : 1.0});
        picture.texts.push_back({ticks.labels[i], {sizes.pad, ty - sizes.lineHeight / 2, labelWidth, sizes.lineHeight},
                                 Align::End, sizes.px, false});
    }
    picture.texts.push_back(
        {ticks.unit, {sizes.pad, nameTop, labelWidth, sizes.lineHeight}, Align::End, sizes.px, true});
}

// Where period n stands across the plot.
double PeriodX(const Picture& picture, std::size_t n) {
    return picture.plot.left + static_cast<double>(n) / static_cast<double>(picture.periods) * picture.plot.width;
}

// Period axis: the frame's two axes, round period numbers from 0, "obdobie" below.
void AddPeriodAxis(Picture& picture, const BottomRows& bottom, const MeasureText& measure, const Sizes& sizes) {
    const Rect& plot = picture.plot;
    const double px = sizes.px;
    picture.segments.push_back({{plot.left, plot.top}, {plot.left, plot.Bottom()}, Ink::Axis, Stroke::Solid, 1.5});
    picture.segments.push_back({{plot.left, plot.Bottom()}, {plot.Right(), plot.Bottom()}, Ink::Axis, Stroke::Solid, 1.5});
    const double periodLabelWidth = measure(core::IntToStr(static_cast<core::Count>(picture.periods)), px) + px * 2;
    const std::size_t periodStep =
        PeriodStep(picture.periods, static_cast<std::size_t>(std::max(1.0, plot.width / periodLabelWidth)));
    for (std::size_t n = 0; n <= picture.periods; n += periodStep) {
        const double tx = PeriodX(picture, n);
        picture.segments.push_back({{tx, plot.Bottom()}, {tx, plot.Bottom() + sizes.tick}, Ink::Axis, Stroke::Solid, 1.0});
        const std::string label = core::IntToStr(static_cast<core::Count>(n));
        const double w = measure(label, px);
        picture.texts.push_back({label, {tx - w / 2, bottom.periodLabelTop, w, sizes.lineHeight}, Align::Middle, px, false});
    }
    picture.texts.push_back({std::string(kPeriodAxisName), {plot.left, bottom.periodNameTop, plot.width, sizes.lineHeight},
                             Align::Middle, px, true});
}

// The two series, each reduced to the plot's pixel columns, and the gap between them.
void AddSeries(Picture& picture, const ScheduleRows& rows, const ValueScale& toY, const Sizes& sizes) {
    const std::size_t periods = picture.periods;
    const std::size_t columns = std::max<std::size_t>(1, static_cast<std::size_t>(picture.plot.width));
    ColumnReducer balanceColumns(periods, columns);
    ColumnReducer depositedColumns(periods, columns);
    for (std::size_t n = 1; n <= periods; ++n) {
        const auto column = std::min(columns - 1, static_cast<std::size_t>(PeriodX(picture, n) - picture.plot.left));
        balanceColumns.Add(n, column, rows.balances[n - 1]);
        depositedColumns.Add(n, column, DepositedForDrawing(rows, n));
    }
    const auto toPoints = [&](const std::vector<ColumnReducer::Kept>& kept) {
        std::vector<Point> points;
        points.reserve(kept.size() + 1);
        for (const ColumnReducer::Kept& k : kept) points.push_back({PeriodX(picture, k.period), toY(k.value)});
        // A single period is drawn as a short level stroke ending at its point.
        if (points.size() == 1) points.insert(points.begin(), {points.front().x - sizes.px, points.front().y});
        return points;
    };
    std::vector<Point> balancePoints = toPoints(balanceColumns.Finish());
    std::vector<Point> depositedPoints = toPoints(depositedColumns.Finish());
    Area gap{balancePoints, Ink::Interest};
    gap.outline.insert(gap.outline.end(), depositedPoints.rbegin(), depositedPoints.rend());
    picture.areas.push_back(std::move(gap));
    picture.polylines.push_back({std::move(depositedPoints), Ink::Deposited, Stroke::Dashed, sizes.lineWidth});
    picture.polylines.push_back({std::move(balancePoints), Ink::Balance, Stroke::Solid, sizes.lineWidth});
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
    // Reached only by a value that is none of the enumerators.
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
    const int unit = UnitExponent(ticks.low, ticks.high);
    ticks.unit = UnitName(unit);
    // The step in the unit: the labels are small integers scaled once by a power of ten.
    const Step unitStep{step.mantissa, step.exponent - unit};
    const int decimals = std::max(0, -unitStep.exponent);
    for (double k = first; k <= last; ++k) {
        const double value = Multiple(k, step);
        if (!std::isfinite(value)) continue;
        ticks.values.push_back(value);
        ticks.labels.push_back(
            core::FloatToStrF(Multiple(k, unitStep), core::TFloatFormat::ffFixed, 15, decimals, settings));
    }
    return ticks;
}

std::string Title(const ScheduleInputs& typed) {
    const auto shown = [](std::string_view input) { return Shortened(input, kTitleInputCharacters); };
    return "Sporenie: vklad " + shown(typed.deposit) + " €, " + shown(typed.rate) + " % ročne, " + shown(typed.period) +
           ", " + shown(typed.count) + " období";
}

// The closing sentence is the same readout the cursor shows, taken for the last period.
std::string Description(const ScheduleRows& rows) {
    if (rows.Empty()) return std::string(kNothingToShow);
    return "Našetrená a vložená suma po každom z " + core::IntToStr(static_cast<core::Count>(rows.Periods())) +
           " období. " + PeriodReadout(rows, rows.Periods()) + ".";
}

std::optional<std::size_t> PeriodAt(const Picture& picture, double x) {
    if (picture.periods == 0 || picture.plot.width <= 0) return std::nullopt;
    // The inverse of Layout's mapping: with the plot's left at 100, a width of 600 and 60 periods,
    // x = 254 gives 15.4 and so period 15. Clamping comes before the cast because a pointer left
    // of the plot gives a negative number, and because position 0 on the axis has no row.
    const double n = std::round((x - picture.plot.left) / picture.plot.width * static_cast<double>(picture.periods));
    return static_cast<std::size_t>(std::clamp(n, 1.0, static_cast<double>(picture.periods)));
}

std::optional<std::size_t> MoveCursor(std::optional<std::size_t> cursor, CursorKey key, std::size_t periods) {
    if (periods == 0) return std::nullopt;
    // Fewer than ten periods would make a tenth zero, and the page keys would not move.
    const std::size_t page = std::max<std::size_t>(1, periods / 10);
    // The comparison comes before the subtraction because the numbers are unsigned: from period 4
    // with a page of 6 the result is 1, not a wrapped huge value.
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
    const Sizes sizes = SizesFor(width, height);
    picture.textSize = sizes.px;

    if (rows.Empty()) {
        picture.texts.push_back({std::string(kNothingToShow), {0, 0, width, height}, Align::Middle, sizes.px, false});
        return picture;
    }
    picture.periods = rows.Periods();

    // Top: the title, then the legend; "€" above the value labels, clear of the
    // topmost one, which is centred on the plot's top.
    const double legendTop = AddTitle(picture, rows, sizes);
    const double valueNameTop = AddLegend(picture, legendTop, measure, sizes);
    // Bottom, upwards: the readout, "obdobie", the period labels.
    const BottomRows bottom = BottomRowsFor(height, sizes);
    Rect plot;
    plot.top = valueNameTop + sizes.lineHeight * 1.5;
    plot.height = std::max(1.0, bottom.periodLabelTop - sizes.tick - plot.top);

    // The plot's width depends on the value labels, which depend on the range:
    // the range comes first.
    const auto [low, high] = SeriesRange(rows);
    const std::size_t wantedValueTicks = std::max<std::size_t>(2, static_cast<std::size_t>(plot.height / (sizes.px * 3)));
    const Ticks ticks = ValueTicks(low, high, wantedValueTicks, rows.settings);
    double labelWidth = measure(ticks.unit, sizes.px);
    for (const std::string& label : ticks.labels) labelWidth = std::max(labelWidth, measure(label, sizes.px));
    plot.left = sizes.pad + labelWidth + sizes.tick + sizes.px * 0.3;
    const double lastLabelHalf = measure(core::IntToStr(static_cast<core::Count>(picture.periods)), sizes.px) / 2;
    plot.width = std::max(1.0, width - sizes.pad - std::max(sizes.px, lastLabelHalf) - plot.left);
    picture.plot = plot;
    picture.low = ticks.low;
    picture.high = ticks.high;

    const ValueScale toY = ScaleFor(ticks, plot);
    AddValueAxis(picture, ticks, toY, labelWidth, valueNameTop, sizes);
    AddPeriodAxis(picture, bottom, measure, sizes);
    AddSeries(picture, rows, toY, sizes);

    picture.readout = {sizes.pad, bottom.readoutTop, width - 2 * sizes.pad, sizes.lineHeight};
    if (cursor) Append(picture, CursorOverlay(picture, rows, *cursor));
    return picture;
}

Picture CursorOverlay(const Picture& picture, const ScheduleRows& rows, std::size_t cursor) {
    Picture overlay;
    // An overlay for rows with another number of periods would put the line in the wrong place, so
    // it stays empty, as it does for a cursor outside 1 to periods.
    if (picture.periods == 0 || picture.periods != rows.Periods() || cursor < 1 || cursor > picture.periods)
        return overlay;
    const Rect& plot = picture.plot;
    // The same formula as toX in Layout; the two must change together or the line will miss the
    // series' points.
    const double x = plot.left + static_cast<double>(cursor) / static_cast<double>(picture.periods) * plot.width;
    overlay.segments.push_back({{x, plot.top}, {x, plot.Bottom()}, Ink::Cursor, Stroke::Solid, 1.0});
    overlay.texts.push_back({PeriodReadout(rows, cursor), picture.readout, Align::Start, picture.textSize, false});
    return overlay;
}

// Only the four lists are taken over. The picture's own plot, range and period count stay, so it
// still answers PeriodAt afterwards.
void Append(Picture& picture, Picture overlay) {
    const auto move = [](auto& to, auto& from) { std::move(from.begin(), from.end(), std::back_inserter(to)); };
    move(picture.areas, overlay.areas);
    move(picture.segments, overlay.segments);
    move(picture.polylines, overlay.polylines);
    move(picture.texts, overlay.texts);
}

}  // namespace form::chart
