// The recorder of a run's quantities and the drawing list of one graph.
#include "core/time_graph.h"

#include "core/csv.h"
#include "core/event_log.h"
#include "core/event_table.h"
#include "core/extended.h"
#include "core/measurements.h"
#include "core/number_text.h"
#include "core/texts.h"
#include "core/totals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kulomir {

namespace {

constexpr double kMinTimeSpan = 5.0;           // [j.t.]: 150 ticks, a first collision's time
constexpr double kNoWallsPositionStep = 500.0; // [px]: how the axis grows without walls
// The position axis of a run without walls starts from these two bounds; GraphValueAxis only
// widens them, in whole steps of kNoWallsPositionStep.
constexpr double kNoWallsLow = -100.0;
constexpr double kNoWallsHigh = kPictureWidth + 130.0;
constexpr int kTimeDecimals = 3; // as the events table writes the time
// The share of the value range added at each end: an energy axis from 0 to 10 becomes -0.4 to
// 10.4.
constexpr double kAxisRoom = 0.04;
// The graph's own colours beside the picture's (0x00BBGGRR).
constexpr TColor kGridColor = 0xE4E4E4;
constexpr TColor kCursorColor = 0x008000; // green
// The width of a text, estimated from its height: the core measures no
// text, and a digit of a sans-serif font is about 0.56 of its height.
constexpr double kCharWidth = 0.6;
// Alignment of TextOutAligned, in x2.
constexpr std::int32_t kAlignLeft = 0;
constexpr std::int32_t kAlignCentre = 1;
constexpr std::int32_t kAlignRight = 2;

// A frame's time for drawing, where a pixel is far coarser than a rounding
// (the texts take FrameTime, as the events table writes it).
double DrawTime(long long frame, double dt) { return static_cast<double>(frame) * dt; }

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Counts the bytes that do not continue a UTF-8 character (continuation bytes have the form
// 10xxxxxx), so "Δp", three bytes long, counts as 2 and Polish letters do not widen the estimate.
int CodePoints(std::string_view text) {
    int n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Five characters at a font height of 13 give 5 * 0.6 * 13 = 39 pixels. The legend, the left
// margin and the side of the cursor's text all rest on this estimate.
int EstimatedWidth(std::string_view text, int fontHeight) { return Round(CodePoints(text) * kCharWidth * fontHeight); }

// A step of 1, 2 or 5 times a power of ten giving at most about `ticks` ticks.
double NiceStep(double span, double ticks) {
    // The negated comparisons also catch NaN. A span that is not positive gives 1, so the result
    // is a positive step that a tick loop can advance by.
    if (!(span > 0.0) || !(ticks >= 1.0))
        return span > 0.0 ? span : 1.0;
    // A span of 10 with 4 ticks gives raw = 2.5 and power = 1; 1 and 2 are too small, so the step
    // is 5. The slack of 1e-12 below keeps a raw step that rounding has put a hair above 2 from
    // jumping to 5.
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw * (1.0 - 1e-12))
            return m * power;
    return 10.0 * power;
}

// The decimals that tell neighbouring ticks apart: 0.5 gives ceil(0.30) = 1, 0.05 gives ceil(1.30)
// = 2. The 1e-9 keeps 0.1, whose logarithm may round to just past -1, at one decimal.
int DecimalsFor(double step) { return step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9)); }

struct SeriesLook {
    GraphSeries series;
    TColor color;
    TextId legend;
    std::string_view symbol; // empty: the centre of mass's, from the catalogue
};

// What tells the four graphs apart. The order in `series` is at once the order of the legend, of
// drawing, of the cursor's values and of the CSV columns, so moving an entry changes all of them.
struct QuantityLook {
    TextId title;
    std::string_view symbol; // of the value axis
    TextId unit;
    // How many entries of `series` are in use; loops must stop here, since the velocity graph
    // leaves the third one empty.
    int count;
    SeriesLook series[3];
};

// As the bars of "Pomiary": ball 1 red, ball 2 blue, the system black.
QuantityLook LookOf(GraphQuantity quantity) {
    switch (quantity) {
    case GraphQuantity::Position:
        return {TextId::GraphPositionTitle,
                "x",
                TextId::GraphPositionUnit,
                3,
                {{GraphSeries::X1, clRed, TextId::PlotBall1Position, "x1"},
                 {GraphSeries::X2, clBlue, TextId::PlotBall2Position, "x2"},
                 {GraphSeries::XC, clBlack, TextId::GraphCentreOfMass, {}}}};
    case GraphQuantity::Velocity:
        return {TextId::PlotVelocities,
                "v",
                TextId::GraphVelocityUnit,
                2,
                {{GraphSeries::V1, clRed, TextId::PlotBall1Velocity, "v1"},
                 {GraphSeries::V2, clBlue, TextId::PlotBall2Velocity, "v2"},
                 {}}};
    case GraphQuantity::Momentum:
        return {TextId::GraphMomentumTitle,
                "p",
                TextId::GraphMomentumUnit,
                3,
                {{GraphSeries::P1, clRed, TextId::GraphBall1Momentum, "p1"},
                 {GraphSeries::P2, clBlue, TextId::GraphBall2Momentum, "p2"},
                 {GraphSeries::P, clBlack, TextId::GraphSystemMomentum, "p"}}};
    // Energy leaves the switch for the return below it, so that every path through the function
    // returns a value.
    case GraphQuantity::Energy:
        break;
    }
    return {TextId::GraphEnergyTitle,
            "E",
            TextId::GraphEnergyUnit,
            3,
            {{GraphSeries::E1, clRed, TextId::GraphBall1Energy, "E1"},
             {GraphSeries::E2, clBlue, TextId::GraphBall2Energy, "E2"},
             {GraphSeries::E, clBlack, TextId::GraphSystemEnergy, "E"}}};
}

// Only the centre of mass has an empty symbol in LookOf; its symbol comes from the catalogue, so a
// translation can change it.
std::string_view SymbolOf(const SeriesLook& look, const Catalogue& catalogue) {
    return look.symbol.empty() ? catalogue.Text(TextId::GraphCentreOfMassSymbol) : look.symbol;
}

std::string AxisLabel(std::string_view symbol, TextId unit, const Catalogue& catalogue) {
    std::string label(symbol);
    label += ' ';
    label += catalogue.Text(unit);
    return label;
}

// The enumerator's number is the place of the series in GraphValues; GraphValuesOf must list its
// values in the same order.
std::size_t Index(GraphSeries s) { return static_cast<std::size_t>(s); }

// The calls of a graph, made in device pixels.
class Calls {
  public:
    // Appends to the caller's vector, which must outlive this object; what the vector already
    // holds stays in front.
    explicit Calls(std::vector<DrawCall>& out) : out_(out) {}
    // Colour and width are two separate calls and hold for every line after them until the next
    // Pen.
    void Pen(TColor color, int width) {
        Add(DrawOp::SetPenColor).color = color;
        Add(DrawOp::SetPenWidth).x1 = width;
    }
    void Brush(TColor color) { Add(DrawOp::SetBrushColor).color = color; }
    void Font(int height, TColor color) {
        // Callers pass a positive height; this is the one place where it is negated.
        Add(DrawOp::SetFontHeight).x1 = -height;
        Add(DrawOp::SetFontColor).color = color;
    }
    void FontColor(TColor color) { Add(DrawOp::SetFontColor).color = color; }
    void Move(int x, int y) {
        DrawCall& c = Add(DrawOp::MoveTo);
        c.x1 = x;
        c.y1 = y;
    }
    void Line(int x, int y) {
        DrawCall& c = Add(DrawOp::LineTo);
        c.x1 = x;
        c.y1 = y;
    }
    void Segment(int x1, int y1, int x2, int y2) {
        Move(x1, y1);
        Line(x2, y2);
    }
    void Box(int x1, int y1, int x2, int y2) {
        DrawCall& c = Add(DrawOp::Rectangle);
        c.x1 = x1;
        c.y1 = y1;
        c.x2 = x2;
        c.y2 = y2;
    }
    void Text(int x, int y, std::int32_t align, std::string text) {
        DrawCall& c = Add(DrawOp::TextOutAligned);
        c.x1 = x;
        c.y1 = y;
        c.x2 = align;
        c.text = std::move(text);
    }

  private:
    // The reference points into the vector and may dangle after the next Add, which can move the
    // elements; fill in one call before adding another.
    DrawCall& Add(DrawOp op) {
        DrawCall& c = out_.emplace_back();
        c.op = op;
        return c;
    }
    std::vector<DrawCall>& out_;
};

// Where everything of a graph goes, in device pixels.
struct Geometry {
    // The initial values are only placeholders: GeometryOf computes every one of these from the
    // layout.
    int width = 0, height = 0;
    int font = 13;
    int line = 17; // a row of text
    int pad = 5;   // between texts and edges
    int tick = 4;  // a tick's length
    int pen = 2;   // a series' line
    int thin = 1;  // grid, axes, marks
    int legendRows = 1;
    GraphPlotArea plot;
};

struct LegendEntry {
    std::string label;
    TColor color;
    enum class Mark { Line, Collision, Wall } mark;
};

// GeometryOf counts rows from this list and GraphCalls draws it, so both must ask with the same
// quantity and walls; otherwise the legend would not fit the space kept above the plot.
std::vector<LegendEntry> LegendOf(GraphQuantity quantity, bool walls, const Catalogue& catalogue) {
    const QuantityLook look = LookOf(quantity);
    std::vector<LegendEntry> entries;
    for (int i = 0; i < look.count; ++i)
        entries.push_back(
            {std::string(catalogue.Text(look.series[i].legend)), look.series[i].color, LegendEntry::Mark::Line});
    // The walls, or without them the picture's edges, as drawn.
    if (quantity == GraphQuantity::Position)
        entries.push_back({std::string(catalogue.Text(walls ? TextId::PlotWalls : TextId::PlotPictureEdges)), clGray,
                           LegendEntry::Mark::Line});
    entries.push_back(
        {std::string(catalogue.Text(TextId::PlotCollision)), kCollisionMarkColor, LegendEntry::Mark::Collision});
    if (walls)
        entries.push_back(
            {std::string(catalogue.Text(TextId::PlotWallBounce)), kWallMarkColor, LegendEntry::Mark::Wall});
    return entries;
}

// The sample's two font heights, a pad, the text and one font height of gap to the next entry:
// with font 13, pad 5 and ten characters, 26 + 5 + 78 + 13 = 122.
int LegendEntryWidth(const LegendEntry& entry, const Geometry& g) {
    return 2 * g.font + g.pad + EstimatedWidth(entry.label, g.font) + g.font;
}

Geometry GeometryOf(GraphQuantity quantity, const GraphLayout& layout, const Catalogue& catalogue, bool walls) {
    // A ratio that is zero, negative or NaN counts as 1. All later sizes are device pixels, and
    // those used as divisors or extents are kept at 1 or more, so a tiny layout still gives a
    // plot.
    const double ratio = layout.devicePixelRatio > 0.0 ? layout.devicePixelRatio : 1.0;
    Geometry g;
    g.width = std::max(1, Round(layout.width * ratio));
    g.height = std::max(1, Round(layout.height * ratio));
    g.font = std::max(1, Round(layout.fontHeight * ratio));
    // The spacing follows the font: at ratio 1 a font of 13 gives rows of 18, a pad of 5 and ticks
    // of 4.
    g.line = Round(g.font * 1.35);
    g.pad = std::max(1, Round(g.font * 0.4));
    g.tick = std::max(2, Round(g.font * 0.3));
    g.pen = std::max(1, Round(2.0 * ratio));
    g.thin = std::max(1, Round(ratio));

    // The left margin: the widest of the value axes' labels and tick labels
    // of all four graphs, so that graphs shown one under another have their
    // time axes in line.
    int widest = 0;
    // The loop runs over all quantities, not just the one asked for; measuring only that one would
    // shift the plot's left edge from graph to graph.
    for (GraphQuantity q : kGraphQuantities) {
        const QuantityLook l = LookOf(q);
        widest = std::max(widest, EstimatedWidth(AxisLabel(l.symbol, l.unit, catalogue), g.font));
    }
    // A tick's label: "-12.5", "-0.25" or "1200" at most.
    widest = std::max(widest, Round(5 * kCharWidth * g.font));
    const int left = g.pad + widest + g.pad + g.tick;
    const int right = Round(g.font * 1.5);
    // On a very narrow graph the margin stops at half the width, which leaves some room for the
    // plot.
    g.plot.left = std::min(left, g.width / 2);
    g.plot.width = std::max(1, g.width - g.plot.left - right);

    // The legend's rows, its entries flowing from the plot's left edge.
    g.legendRows = 1;
    int x = 0;
    for (const LegendEntry& entry : LegendOf(quantity, walls, catalogue)) {
        const int w = LegendEntryWidth(entry, g);
        // An entry that would pass the plot's right edge starts a new row. With a plot 300 wide
        // and entries of 122, the third would end at 366 and wraps. The test x > 0 lets an entry
        // wider than the plot stay on its row instead of leaving an empty one.
        if (x > 0 && x + w > g.plot.width) {
            ++g.legendRows;
            x = 0;
        }
        x += w;
    }
    // One row for the title, then the legend's: with rows of 18 and a pad of 5 the plot starts at
    // 41 under one legend row and at 59 under two.
    g.plot.top = g.line * (1 + g.legendRows) + g.pad;
    const int bottom = g.tick + g.line;
    g.plot.height = std::max(1, g.height - g.plot.top - bottom);
    return g;
}

// Rasterises a series' line to the plot's pixel columns: per column the
// range of values the line passes there, drawn as one point, the end of the
// range farther from the point before (both ends where that point lies
// inside the range), so that the line through the points sweeps every
// column's range and no peak is lost, and the calls are about as many as
// the columns the run covers, however long it is.
class ColumnLine {
  public:
    // Divides by the span and by the axis's range, so both must be positive; GraphTimeSpan and
    // GraphValueAxis see to that. The plot and axis are copied, the calls only referred to.
    ColumnLine(Calls& calls, const GraphPlotArea& plot, const GraphAxis& axis, double span)
        : calls_(calls), plot_(plot), axis_(axis), columnsPerTime_(plot.width / span),
          rowsPerValue_((plot.height - 1) / (axis.high - axis.low)) {}

    // With 600 columns for a span of 5, t = 0.03 gives 3.6 and so column 3. A time at the very end
    // of the span would give column 600 and is clamped to 599.
    int Column(double t) const {
        const double c = std::floor(t * columnsPerTime_);
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(plot_.width - 1)));
    }

    // The next vertex of the line, in time order; the line between two
    // vertices is straight.
    void Vertex(double t, double v) {
        const int c1 = Column(t);
        if (started_) {
            // Cuts the straight line at every column boundary it crosses and gives the value there
            // to both neighbours, so their ranges touch. At one column per unit of time, a line
            // from (0.5, 0) to (2.5, 20) has the values 5 and 15 at its boundaries: the columns
            // get 0 to 5, 5 to 15 and 15 to 20.
            for (int c = Column(t0_) + 1; c <= c1; ++c) {
                const double tb = static_cast<double>(c) / columnsPerTime_;
                // Two vertices may share a time, as when a minimum falls on a column's first
                // frame; the test then avoids a division by zero.
                const double vb = t > t0_ ? v0_ + (v - v0_) * (tb - t0_) / (t - t0_) : v;
                Visit(c - 1, vb);
                Visit(c, vb);
            }
        }
        Visit(c1, v);
        started_ = true;
        t0_ = t;
        v0_ = v;
    }

    // A stretch of the run that lies within one column, `column`: from
    // (t0, v0) to (t1, v1), its values between low and high.
    void Stretch(int column, double t0, double v0, double low, double high, double t1, double v1) {
        // Entering a new column goes through Vertex, which joins it to the point before and makes
        // it the open column. In a column already open, widening the range is enough. Both t0 and
        // t1 must lie in `column`.
        if (column != column_ || !started_)
            Vertex(t0, v0);
        low_ = std::min(low_, low);
        high_ = std::max(high_, high);
        started_ = true;
        // The end of the stretch becomes the point from which the next Vertex interpolates.
        t0_ = t1;
        v0_ = v1;
    }

    // Must be called after the last vertex: a column is written only when the line leaves it, so
    // the last one is still pending here. With no vertex at all, nothing is drawn.
    void Finish() {
        if (column_ >= 0)
            Flush();
        if (points_ == 1) // one point alone (frame 0): a dot
            calls_.Line(lastX_ + 1, lastY_);
    }

  private:
    int Y(double v) const {
        // Row 0 is the axis's upper bound. With an axis from 0 to 10 on 101 rows, 7.5 falls on row
        // 25. Values outside the axis are held at the plot's edge.
        const double rows = std::clamp((axis_.high - v) * rowsPerValue_, 0.0, static_cast<double>(plot_.height - 1));
        return plot_.top + static_cast<int>(rows + 0.5);
    }

    void Visit(int column, double v) {
        // Leaving a column writes it and opens the next with this value as entry, low and high at
        // once. Vertex visits every column on its way, so the columns arrive in rising order
        // without gaps.
        if (column != column_) {
            if (column_ >= 0)
                Flush();
            column_ = column;
            enter_ = low_ = high_ = v;
            return;
        }
        low_ = std::min(low_, v);
        high_ = std::max(high_, v);
    }

    void Point(int x, int y) {
        // The first point only moves the pen; the count also tells Flush that it has the line's
        // first column and Finish that a lone dot is needed.
        if (points_ == 0) {
            calls_.Move(x, y);
        } else {
            // From the column before, level first, then upright: at a device
            // pixel's width the same line, and one a replay fills as bands
            // rather than strokes.
            if (x == lastX_ + 1 && y != lastY_)
                calls_.Line(x, lastY_);
            calls_.Line(x, y);
        }
        ++points_;
        lastX_ = x;
        lastY_ = y;
    }

    void Flush() {
        const int x = plot_.left + column_;
        // Screen rows grow downwards, so the highest value gives the smallest row: top <= bottom.
        const int top = Y(high_), bottom = Y(low_);
        if (points_ == 0) {
            // The first column: from where the line starts.
            const bool down = Y(enter_) - top <= bottom - Y(enter_);
            // Starts at the end nearer to the entry value and finishes at the farther one: a line
            // entering at row 12 of a range from 10 to 30 is drawn from 10 down to 30. A flat
            // column gives a single point.
            Point(x, down ? top : bottom);
            if (top != bottom)
                Point(x, down ? bottom : top);
            return;
        }
        // The last point is at or above the range, so one line to the bottom sweeps all of it:
        // from row 10 into a range of 12 to 20, the upright stroke to 20 passes 12 on the way. The
        // next case is the mirror image.
        if (lastY_ <= top) {
            Point(x, bottom);
        } else if (lastY_ >= bottom) {
            Point(x, top);
        } else if (lastY_ - top < bottom - lastY_) {
            // The last point lies inside the range, so both ends are needed, the nearer first:
            // from row 14 into 10 to 30, the line goes to 10 and then to 30.
            Point(x, top);
            Point(x, bottom);
        } else {
            Point(x, bottom);
            Point(x, top);
        }
    }

    Calls& calls_;
    GraphPlotArea plot_;
    GraphAxis axis_;
    double columnsPerTime_;
    double rowsPerValue_;
    bool started_ = false;
    double t0_ = 0.0, v0_ = 0.0;
    // -1 while no column is open; Flush must not run then.
    int column_ = -1;
    // The open column's entry value and range, still in the axis's units; Flush turns them into
    // rows.
    double enter_ = 0.0, low_ = 0.0, high_ = 0.0;
    long long points_ = 0;
    int lastX_ = 0, lastY_ = 0;
};

} // namespace

GraphValues GraphValuesOf(const TSimState& s) {
    const Measurements m = MeasurementsOf(s);
    // The order here is the numbering of GraphSeries, through which every reader indexes; a value
    // put in the wrong place would be drawn under another series' name without any error.
    return {s.x1,
            s.x2,
            CentreOfMass(s),
            ToDouble(PictureVelocity(s.v1, s.vscale)),
            ToDouble(PictureVelocity(s.v2, s.vscale)),
            m.p1,
            m.p2,
            m.p,
            m.ke1,
            m.ke2,
            m.ke};
}

// Two columns are the least that can be halved to free a place, as Add needs when the recorder is
// full. The storage is reserved here for the full number of columns.
GraphRecorder::GraphRecorder(const StepOptions& run, int columns) : maxColumns_(std::max(2, columns)), run_(run) {
    columns_.reserve(static_cast<std::size_t>(maxColumns_));
    for (auto& ranges : ranges_)
        ranges.reserve(static_cast<std::size_t>(maxColumns_));
}

// Starts a new run with one frame a column. The vectors keep their storage, and masses of 1 keep
// GraphValueAxis from dividing by zero before the first Add.
void GraphRecorder::Clear(const StepOptions& run) {
    run_ = run;
    framesPerColumn_ = 1;
    dt_ = kRunningDt;
    m1_ = m2_ = 1;
    scales_ = BarScales{};
    last_ = GraphValues{};
    columns_.clear();
    for (auto& ranges : ranges_)
        ranges.clear();
}

// Halves the number of columns by joining neighbours, in place: the write position never passes
// the read position. Columns 0 and 1 become 0, 2 and 3 become 1, and an odd one at the end stays
// alone. The pairs match Add's frame / framesPerColumn_ as long as the recorded columns run from
// frame 0 without gaps.
void GraphRecorder::MergePairs() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < columns_.size(); i += 2, ++kept) {
        Column c = columns_[i];
        if (i + 1 < columns_.size()) {
            const Column& d = columns_[i + 1];
            c.lastFrame = d.lastFrame;
            // -1 means no event. The earlier half's mark wins, so a column keeps the frame of its
            // first collision and, below, of its first wall bounce.
            if (c.collisionFrame < 0)
                c.collisionFrame = d.collisionFrame;
            if (c.wallFrame < 0)
                c.wallFrame = d.wallFrame;
        }
        columns_[kept] = c;
    }
    for (auto& ranges : ranges_) {
        for (std::size_t i = 0, k = 0; i < ranges.size(); i += 2, ++k) {
            Range r = ranges[i];
            if (i + 1 < ranges.size()) {
                const Range& q = ranges[i + 1];
                r.last = q.last;
                // The strict comparison keeps the earlier frame when both halves reach the same
                // minimum, just as Add does within a column.
                if (q.min < r.min) {
                    r.min = q.min;
                    r.minFrame = q.minFrame;
                }
                if (q.max > r.max) {
                    r.max = q.max;
                    r.maxFrame = q.maxFrame;
                }
            }
            ranges[k] = r;
        }
        // Every series keeps as many ranges as there are columns; GraphCalls pairs them by index.
        ranges.resize(kept);
    }
    columns_.resize(kept);
    framesPerColumn_ *= 2;
}

// Takes the frames in rising order. A long run costs no more memory than a short one: when the
// columns run out, neighbours are merged and each then covers twice as many frames.
void GraphRecorder::Add(long long frame, const TSimState& s, const StepEvents* events) {
    // The run's first state fixes the masses and the scales; the value axes of velocity, momentum
    // and energy follow from these and stay put for the whole run.
    if (columns_.empty()) {
        m1_ = s.m1;
        m2_ = s.m2;
        scales_ = BarScalesFor(s);
    }
    // A state whose step is 0 leaves the last step that was not, since frames are turned into
    // times with it.
    if (s.dt != 0.0)
        dt_ = s.dt;
    last_ = GraphValuesOf(s);
    // A lambda because the answer may change: MergePairs doubles framesPerColumn_ and alters the
    // last column. With a limit of 3, frame 3 finds columns 0, 1 and 2 full; after the merge the
    // last one covers frames 2 and 3 and takes it without a new column.
    const auto sameColumn = [&] {
        return !columns_.empty() && frame / framesPerColumn_ == columns_.back().firstFrame / framesPerColumn_;
    };
    if (!sameColumn() && static_cast<int>(columns_.size()) >= maxColumns_)
        MergePairs();
    if (!sameColumn()) {
        // A new column has one frame, so first, last, minimum and maximum are all this value, and
        // neither event mark is set.
        columns_.push_back(Column{frame, frame, -1, -1});
        for (std::size_t i = 0; i < last_.size(); ++i)
            ranges_[i].push_back(Range{last_[i], last_[i], last_[i], last_[i], frame, frame});
    } else {
        columns_.back().lastFrame = frame;
        for (std::size_t i = 0; i < last_.size(); ++i) {
            Range& r = ranges_[i].back();
            r.last = last_[i];
            if (last_[i] < r.min) {
                r.min = last_[i];
                r.minFrame = frame;
            }
            if (last_[i] > r.max) {
                r.max = last_[i];
                r.maxFrame = frame;
            }
        }
    }
    // `events` may be null, for a state that no step led to. Entries that IsEvent turns down at
    // this velocity scale leave no mark.
    if (events != nullptr) {
        Column& c = columns_.back();
        for (int i = 0; i < events->count; ++i) {
            if (!IsEvent(events->items[i], s.vscale))
                continue;
            long long& mark = IsWallBounce(events->items[i].kind) ? c.wallFrame : c.collisionFrame;
            // Only the first event of each kind in a column is kept.
            if (mark < 0)
                mark = frame;
        }
    }
}

double GraphTimeSpan(const GraphRecorder& data) {
    const double last = FrameTime(data.LastFrame(), data.Dt());
    double span = kMinTimeSpan;
    // The span grows in jumps, so the time axis stays still between them. A run of 37 passes 5, 10
    // and 20 and gets 50; a run that ends exactly at a span keeps it.
    while (span < last) {
        // 5, 10, 20, 50, 100, ...
        const double power = std::pow(10.0, std::floor(std::log10(span) + 1e-9));
        // For a span of 20 the power is 10 and the mantissa 2, so the next is 5 * 10 = 50. The
        // 1e-9 above keeps a power of ten whose logarithm rounds just below a whole number from
        // being taken for the decade beneath.
        const long mantissa = std::lround(span / power);
        span = (mantissa == 1 ? 2.0 : mantissa == 2 ? 5.0 : 10.0) * power;
    }
    return span;
}

GraphAxis GraphValueAxis(const GraphRecorder& data, GraphQuantity quantity, int plotHeight, int fontHeight) {
    GraphAxis axis;
    const BarScales& scales = data.Scales();
    switch (quantity) {
    case GraphQuantity::Position:
        if (data.Walls()) {
            axis.low = kWallLeft;
            axis.high = kWallRight;
        } else {
            axis.low = kNoWallsLow;
            axis.high = kNoWallsHigh;
            // The balls are enough: the centre of mass always lies between them. A lowest position
            // of -350 takes the lower bound from -100 to -600 in one step.
            for (GraphSeries s : {GraphSeries::X1, GraphSeries::X2})
                for (const GraphRecorder::Range& r : data.Ranges(s)) {
                    while (r.min < axis.low)
                        axis.low -= kNoWallsPositionStep;
                    while (r.max > axis.high)
                        axis.high += kNoWallsPositionStep;
                }
        }
        break;
    case GraphQuantity::Velocity: {
        // No ball's energy passes the system's: |v_i| <= sqrt(2 E / m_i).
        const double bound = std::sqrt(2.0 * scales.energy / std::min(data.Mass1(), data.Mass2()));
        axis.low = -bound;
        axis.high = bound;
        break;
    }
    case GraphQuantity::Momentum:
        axis.low = -scales.momentum;
        axis.high = scales.momentum;
        break;
    case GraphQuantity::Energy:
        axis.low = 0.0;
        axis.high = scales.energy;
        break;
    }
    // With both balls at rest the scales may be 0 and the range empty; a range of 1 keeps later
    // divisions by it valid.
    if (!(axis.high > axis.low))
        axis.high = axis.low + 1.0;
    // A little room, so that a line at a bound (the system's energy, a wall)
    // is not hidden in the plot's frame.
    const double room = (axis.high - axis.low) * kAxisRoom;
    axis.low -= room;
    axis.high += room;
    // About one tick for every 2.5 font heights, and at least 2 asked for. A plot 260 high with
    // font 13 asks for 8; a range of 10.8 then gives a raw step of 1.35 and a step of 2.
    const double ticks = std::max(2.0, plotHeight / (2.5 * std::max(1, fontHeight)));
    axis.step = NiceStep(axis.high - axis.low, ticks);
    return axis;
}

GraphPlotArea GraphPlotAreaOf(const GraphRecorder& data, GraphQuantity quantity, const GraphLayout& layout,
                              const Catalogue& catalogue) {
    // Comes from the same GeometryOf call as the drawing, so for the same layout, catalogue and
    // data it is exactly the area GraphCalls draws in, in device pixels.
    return GeometryOf(quantity, layout, catalogue, data.Walls()).plot;
}

// Paints from back to front, each call over the ones before: ground, texts, grid, marks, frame,
// series, cursor. The calls are appended to `out`; a null cursor leaves out the last part.
void GraphCalls(const GraphRecorder& data, GraphQuantity quantity, const GraphCursor* cursor, const GraphLayout& layout,
                const Catalogue& catalogue, std::string_view decimalSeparator, std::vector<DrawCall>& out) {
    const QuantityLook look = LookOf(quantity);
    const Geometry g = GeometryOf(quantity, layout, catalogue, data.Walls());
    const GraphPlotArea& plot = g.plot;
    const GraphAxis axis = GraphValueAxis(data, quantity, plot.height, g.font);
    const double span = GraphTimeSpan(data);
    const double dt = data.Dt();
    const int right = plot.left + plot.width - 1;
    const int bottom = plot.top + plot.height - 1;
    // The same rule as ColumnLine::Column, so that event marks, time ticks and the cursor fall on
    // the very columns the series are drawn in.
    const auto X = [&](double t) {
        const double c = std::floor(t / span * plot.width);
        return plot.left + static_cast<int>(std::clamp(c, 0.0, static_cast<double>(plot.width - 1)));
    };
    const auto Y = [&](double v) {
        const double f = (axis.high - v) / (axis.high - axis.low);
        return plot.top + Round(std::clamp(f, 0.0, 1.0) * (plot.height - 1));
    };
    // A text's top for its middle at y.
    const auto Middle = [&](int y) { return y - Round(g.font * 0.6); };
    Calls calls(out);

    // Ground, title.
    calls.Pen(clWhite, 1);
    calls.Brush(clWhite);
    calls.Box(0, 0, g.width, g.height);
    calls.Font(g.font, clBlack);
    calls.Text(g.pad, Round((g.line - g.font * 1.15) / 2.0), kAlignLeft, std::string(catalogue.Text(look.title)));

    // Legend, flowing from the plot's left edge, and the value axis's label
    // left of its first row.
    {
        // The title takes the first row of text, so the legend begins one row down.
        const int rowTop = g.line;
        calls.Text(plot.left - g.tick - g.pad, rowTop + Round((g.line - g.font * 1.15) / 2.0), kAlignRight,
                   AxisLabel(look.symbol, look.unit, catalogue));
        int x = 0, row = 0;
        for (const LegendEntry& entry : LegendOf(quantity, data.Walls(), catalogue)) {
            const int w = LegendEntryWidth(entry, g);
            // The same wrapping rule as in GeometryOf; the two must change together, or the rows
            // drawn would no longer match the room kept for them.
            if (x > 0 && x + w > plot.width) {
                ++row;
                x = 0;
            }
            const int left = plot.left + x;
            const int middle = rowTop + row * g.line + g.line / 2;
            switch (entry.mark) {
            case LegendEntry::Mark::Line:
                calls.Pen(entry.color, g.pen);
                calls.Segment(left, middle, left + 2 * g.font, middle);
                break;
            case LegendEntry::Mark::Collision:
                calls.Pen(entry.color, 2 * g.thin);
                // The samples mirror the marks on the time axis: a collision's tick is a full font
                // height, a wall bounce's half of it.
                calls.Segment(left + g.font, middle + g.font / 2, left + g.font, middle - g.font / 2);
                break;
            case LegendEntry::Mark::Wall:
                calls.Pen(entry.color, 2 * g.thin);
                calls.Segment(left + g.font, middle + g.font / 2, left + g.font, middle);
                break;
            }
            calls.Text(left + 2 * g.font + g.pad, Middle(middle), kAlignLeft, entry.label);
            x += w;
        }
    }

    // Grid and value ticks.
    const int valueDecimals = DecimalsFor(axis.step);
    // The first multiple of the step inside the axis: from -10.8 with a step of 5, ceil(-2.16) =
    // -2 gives -10. The small tolerances here and in the loop keep a tick that lies on an end of
    // the axis from being lost to rounding.
    const double firstValue = std::ceil(axis.low / axis.step - 1e-9) * axis.step;
    for (double v = firstValue; v <= axis.high + axis.step * 1e-9; v += axis.step) {
        const int y = Y(v);
        calls.Pen(kGridColor, g.thin);
        calls.Segment(plot.left, y, right, y);
        calls.Pen(clBlack, g.thin);
        calls.Segment(plot.left - g.tick, y, plot.left, y);
        calls.Text(plot.left - g.tick - g.pad, Middle(y), kAlignRight, FixedText(v, valueDecimals, decimalSeparator));
    }
    // Time ticks; the unit's label at the right end of their row, where
    // no tick's label may cover it.
    const std::string timeLabel = AxisLabel("t", TextId::GraphTimeUnit, catalogue);
    const int labelTop = bottom + g.tick + Round((g.line - g.font * 1.15) / 2.0);
    const int timeLabelLeft = plot.left + plot.width - EstimatedWidth(timeLabel, g.font);
    calls.Text(plot.left + plot.width, labelTop, kAlignRight, timeLabel);
    // One tick for about six font heights: 600 pixels with font 13 allow 7.7, so a span of 5 has a
    // raw step of 0.65 and gets a step of 1.
    const double timeStep = NiceStep(span, std::max(1.0, plot.width / (6.0 * g.font)));
    const int timeDecimals = DecimalsFor(timeStep);
    for (double t = 0.0; t <= span * (1.0 + 1e-9); t += timeStep) {
        const int x = X(t);
        calls.Pen(kGridColor, g.thin);
        calls.Segment(x, plot.top, x, bottom);
        calls.Pen(clBlack, g.thin);
        calls.Segment(x, bottom, x, bottom + g.tick);
        std::string text = FixedText(t, timeDecimals, decimalSeparator);
        // Only the number is left out near the unit's label; the grid line and the tick are drawn
        // all the same.
        if (x + EstimatedWidth(text, g.font) / 2 + g.pad < timeLabelLeft)
            calls.Text(x, labelTop, kAlignCentre, std::move(text));
    }

    // The walls (or the picture's edges) and the zero line.
    if (quantity == GraphQuantity::Position) {
        calls.Pen(clGray, data.Walls() ? 2 * g.thin : g.thin);
        for (double wall :
             data.Walls() ? std::array{double{kWallLeft}, double{kWallRight}} : std::array{0.0, double{kPictureWidth}})
            calls.Segment(plot.left, Y(wall), right, Y(wall));
    } else if (axis.low < 0.0) {
        // The energy graph gets this line too, because the room added below 0 makes its lower
        // bound negative.
        calls.Pen(clGray, g.thin);
        calls.Segment(plot.left, Y(0.0), right, Y(0.0));
    }

    // The events on the time axis: a collision as an orange tick, a wall
    // bounce as a gray one half as long; one of each a column.
    {
        // -1 is no column of the plot. Several recorder columns can fall on one pixel column, and
        // comparing with the last x draws their mark once.
        int lastCollision = -1, lastWall = -1;
        calls.Pen(kCollisionMarkColor, 2 * g.thin);
        for (const auto& column : data.Columns()) {
            if (column.collisionFrame < 0)
                continue;
            const int x = X(DrawTime(column.collisionFrame, dt));
            if (x != lastCollision)
                calls.Segment(x, bottom, x, bottom - g.font);
            lastCollision = x;
        }
        // Drawn after the collisions: where both fall on one column, the shorter gray tick covers
        // the lower half of the orange one and the upper half still shows.
        calls.Pen(kWallMarkColor, 2 * g.thin);
        for (const auto& column : data.Columns()) {
            if (column.wallFrame < 0)
                continue;
            const int x = X(DrawTime(column.wallFrame, dt));
            if (x != lastWall)
                calls.Segment(x, bottom, x, bottom - g.font / 2);
            lastWall = x;
        }
    }

    // The plot's frame.
    calls.Pen(clBlack, g.thin);
    // Four lines rather than a Box, whose brush would fill the plot and cover the grid and the
    // marks.
    calls.Move(plot.left, plot.top);
    calls.Line(right, plot.top);
    calls.Line(right, bottom);
    calls.Line(plot.left, bottom);
    calls.Line(plot.left, plot.top);

    // The series, the system last, over the balls. Which recorder's
    // columns lie within one column of the plot, and which, found once for
    // every series.
    thread_local std::vector<int> oneColumn;
    oneColumn.clear();
    {
        // Serves only for its Column rule; it gets no vertex and so adds no calls.
        const ColumnLine line(calls, plot, axis, span);
        for (const auto& column : data.Columns()) {
            const int c = line.Column(DrawTime(column.firstFrame, dt));
            // The plot column that holds the whole recorder column, or -1 if it reaches over more
            // than one.
            oneColumn.push_back(c == line.Column(DrawTime(column.lastFrame, dt)) ? c : -1);
        }
    }
    for (int i = 0; i < look.count; ++i) {
        const SeriesLook& series = look.series[i];
        if (data.Empty())
            break;
        calls.Pen(series.color, g.pen);
        // A fresh line for every series, so that none is joined to the end of the one before.
        ColumnLine line(calls, plot, axis, span);
        const std::vector<GraphRecorder::Range>& ranges = data.Ranges(series.series);
        for (std::size_t k = 0; k < ranges.size(); ++k) {
            const GraphRecorder::Column& column = data.Columns()[k];
            const GraphRecorder::Range& r = ranges[k];
            const double first = DrawTime(column.firstFrame, dt), last = DrawTime(column.lastFrame, dt);
            if (oneColumn[k] >= 0) {
                // Within one pixel column the order of minimum and maximum cannot be seen, so the
                // range alone is enough.
                line.Stretch(oneColumn[k], first, r.first, r.min, r.max, last, r.last);
                continue;
            }
            line.Vertex(first, r.first);
            // ColumnLine needs its vertices in time order, so the extreme reached first goes
            // first: in a column of frames 10 to 19 with the minimum at 12 and the maximum at 15,
            // the line passes 10, 12, 15 and 19.
            const bool minFirst = r.minFrame <= r.maxFrame;
            line.Vertex(DrawTime(minFirst ? r.minFrame : r.maxFrame, dt), minFirst ? r.min : r.max);
            line.Vertex(DrawTime(minFirst ? r.maxFrame : r.minFrame, dt), minFirst ? r.max : r.min);
            line.Vertex(last, r.last);
        }
        line.Finish();
    }

    // The cursor and its values, in the table's format, beside it.
    if (cursor != nullptr) {
        const int x = X(DrawTime(cursor->frame, dt));
        calls.Pen(kCursorColor, g.thin);
        calls.Segment(x, plot.top, x, bottom);
        // All lines are made before any is drawn, because the widest decides on which side of the
        // cursor the whole block goes.
        std::vector<std::pair<std::string, TColor>> lines;
        std::string time = "t = ";
        time += FixedText(FrameTime(cursor->frame, dt), kTimeDecimals, decimalSeparator);
        lines.emplace_back(std::move(time), clBlack);
        int widest = EstimatedWidth(lines.back().first, g.font);
        for (int i = 0; i < look.count; ++i) {
            std::string text(SymbolOf(look.series[i], catalogue));
            text += " = ";
            text += MeasurementText(cursor->values[Index(look.series[i].series)], decimalSeparator);
            widest = std::max(widest, EstimatedWidth(text, g.font));
            lines.emplace_back(std::move(text), look.series[i].color);
        }
        // With a right edge of 599, a pad of 5 and a widest line of 80, the block stands right of
        // the cursor up to x = 514 and, right-aligned, left of it beyond that.
        const bool rightOfIt = x + g.pad + widest <= right;
        const int textX = rightOfIt ? x + g.pad : x - g.pad;
        calls.Brush(clWhite);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            calls.FontColor(lines[i].second);
            calls.Text(textX, plot.top + g.tick + static_cast<int>(i) * g.line, rightOfIt ? kAlignLeft : kAlignRight,
                       std::move(lines[i].first));
        }
        calls.FontColor(clBlack);
    }
}

// Builds one sentence: title, time with its unit, a colon, then each series' legend name with its
// value, separated by commas. The quantity's unit comes once, at the end, for all the values.
std::string GraphCursorText(GraphQuantity quantity, const GraphCursor& cursor, double dt, const Catalogue& catalogue,
                            std::string_view decimalSeparator) {
    const QuantityLook look = LookOf(quantity);
    std::string text(catalogue.Text(look.title));
    text += ", t = ";
    text += FixedText(FrameTime(cursor.frame, dt), kTimeDecimals, decimalSeparator);
    text += ' ';
    text += catalogue.Text(TextId::GraphTimeUnit);
    text += ':';
    for (int i = 0; i < look.count; ++i) {
        text += i == 0 ? " " : ", ";
        text += catalogue.Text(look.series[i].legend);
        text += " = ";
        text += MeasurementText(cursor.values[Index(look.series[i].series)], decimalSeparator);
    }
    text += ' ';
    text += catalogue.Text(look.unit);
    return text;
}

std::string GraphCsvHead(GraphQuantity quantity, const Catalogue& catalogue, std::string_view decimalSeparator) {
    const char separator = CsvSeparatorFor(decimalSeparator);
    const QuantityLook look = LookOf(quantity);
    // The UTF-8 byte order mark, by which spreadsheets recognise the encoding of the Polish
    // letters. It belongs only at the very start of the file, so the head is written once, before
    // all rows.
    std::string out = "\xEF\xBB\xBF";
    AppendCsvField(out, catalogue.Text(TextId::HeadingFrame), separator);
    out += separator;
    AppendCsvField(out, catalogue.Text(TextId::HeadingTime), separator);
    const std::string unit(catalogue.Text(look.unit));
    for (int i = 0; i < look.count; ++i) {
        out += separator;
        // The centre of mass has an empty symbol in LookOf, so the heading must go through
        // SymbolOf.
        AppendCsvField(out, std::string(SymbolOf(look.series[i], catalogue)) + " " + unit, separator);
    }
    out += "\r\n";
    return out;
}

// Appends one line to `out` without clearing it. Its columns match GraphCsvHead only if both get
// the same quantity and decimal separator, since the field separator is derived from the latter.
void AppendGraphCsvRow(std::string& out, GraphQuantity quantity, long long frame, double dt, const GraphValues& values,
                       std::string_view decimalSeparator) {
    const char separator = CsvSeparatorFor(decimalSeparator);
    const QuantityLook look = LookOf(quantity);
    // A whole number holds neither a separator nor a quote, so it goes in without AppendCsvField.
    out += std::to_string(frame);
    out += separator;
    AppendCsvField(out, TimeText(FrameTime(frame, dt), decimalSeparator), separator);
    for (int i = 0; i < look.count; ++i) {
        out += separator;
        AppendCsvField(out, MeasurementText(values[static_cast<std::size_t>(look.series[i].series)], decimalSeparator),
                       separator);
    }
    out += "\r\n";
}

} // namespace kulomir
