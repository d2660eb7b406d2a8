// The graphs against time: a short run worked out by hand, drawn to the
// pixel; the system's momentum level through collisions and stepped by the
// wall's push; the cursor's values as the events table writes them; no peak
// lost and no list longer than the plot's columns after 100,000 frames.
#include "core/time_graph.h"

#include "core/event_log.h"
#include "core/event_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace kulomir {

void PrintTo(const DrawPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// A run as the windows make it: frame 0 the picture before Start, then one
// frame call per tick.
struct RecordedRun {
    GraphRecorder recorder;
    TSimState s;
    std::vector<EventRow> rows;
    long long frame = 0;

    RecordedRun(const TSimState& initial, const StepOptions& options = {}, int columns = kGraphColumns)
        : recorder(options, columns), s(initial) {
        recorder.Add(0, s, nullptr);
    }
    void Frames(long long count, const StepOptions& options = {}) {
        for (long long i = 0; i < count; ++i) {
            if (frame == 0 && s.dt == 0.0)
                StartMotion(s);
            StepEvents events;
            AdvanceFrame(s, &events, options);
            ++frame;
            recorder.Add(frame, s, &events);
            AppendEventRows(rows, frame, s, events);
        }
    }
};

// Ball 1 (r 10) 2 px short of the left wall, ball 2 22 px right of it,
// both at -6 j.v. (2.00004 px a tick). Tick 1: ball 1 bounces off the wall
// (-6 to +6; the wall pushes the system by 12), the balls 22 px apart.
// Tick 2: they meet (17.99992 px apart) and, with e = 1 and equal masses,
// exchange their velocities. p: -12, 0, 0; p1: -6, 6, -6; p2: -6, -6, 6.
// The bars' scales: E = 36, p = sqrt(2 x 2 x 36) = 12.
TSimState ShortRun() {
    TSimState s;
    s.dt = kRunningDt;
    s.e = 1.0;
    s.x1 = 92.0;
    s.x2 = 114.0;
    s.v1 = -60.0;
    s.v2 = -60.0;
    s.m1 = s.m2 = 1;
    s.r1 = s.r2 = 10;
    s.vscale = kVelocityScale;
    return s;
}

// A drawn path: the pen it was drawn with and its points, MoveTo first.
struct Path {
    TColor color = 0;
    int width = 1;
    std::vector<DrawPoint> points;
};

std::vector<Path> PathsOf(const std::vector<DrawCall>& calls) {
    std::vector<Path> paths;
    TColor color = 0;
    int width = 1;
    for (const DrawCall& c : calls) {
        if (c.op == DrawOp::SetPenColor)
            color = c.color;
        else if (c.op == DrawOp::SetPenWidth)
            width = c.x1;
        else if (c.op == DrawOp::MoveTo)
            paths.push_back({color, width, {{c.x1, c.y1}}});
        else if (c.op == DrawOp::LineTo && !paths.empty())
            paths.back().points.push_back({c.x1, c.y1});
    }
    return paths;
}

// The series' lines: the wide paths in the series' colours inside the plot
// (the legend's are above it).
std::vector<Path> SeriesOf(const std::vector<DrawCall>& calls, const GraphPlotArea& plot) {
    std::vector<Path> series;
    for (Path& p : PathsOf(calls))
        if (p.width > 1 && (p.color == clRed || p.color == clBlue || p.color == clBlack) &&
            std::all_of(p.points.begin(), p.points.end(), [&](const DrawPoint& q) {
                return q.x >= plot.left && q.x < plot.left + plot.width && q.y >= plot.top &&
                       q.y < plot.top + plot.height;
            }))
            series.push_back(std::move(p));
    return series;
}

std::vector<std::string> TextsOf(const std::vector<DrawCall>& calls) {
    std::vector<std::string> texts;
    for (const DrawCall& c : calls)
        if (c.op == DrawOp::TextOut || c.op == DrawOp::TextOutAligned)
            texts.push_back(c.text);
    return texts;
}

// A layout whose plot is exactly `plotWidth` x `plotHeight` device pixels.
GraphLayout LayoutFor(const GraphRecorder& data, int plotWidth, int plotHeight) {
    GraphLayout layout{1000, 500, 10, 1.0};
    const GraphPlotArea first = GraphPlotAreaOf(data, GraphQuantity::Momentum, layout, PolishCatalogue());
    layout.width += plotWidth - first.width;
    layout.height += plotHeight - first.height;
    return layout;
}

TEST(TimeGraphTest, AShortRunDrawnWhereWorkedOutByHand) {
    RecordedRun run(ShortRun());
    run.Frames(2);
    ASSERT_EQ(run.rows.size(), 2u);
    EXPECT_EQ(run.rows[0].kind, StepEventKind::Wall1Left);
    EXPECT_EQ(run.rows[1].kind, StepEventKind::Collision);

    // 1500 columns over the first span, 5 j.t.: a tick is 10.0002 columns,
    // so frames 0, 1, 2 fall in columns 0, 10 and 20. The momentum axis is
    // the bars' scale, 12, with 4% room: [-12.96, 12.96] on 325 rows, 12.5
    // rows a j.p.: y = (12.96 - p) x 12.5, so -12 -> 312, -6 -> 237,
    // 0 -> 162, 6 -> 87.
    const GraphLayout layout = LayoutFor(run.recorder, 1500, 325);
    const GraphPlotArea plot = GraphPlotAreaOf(run.recorder, GraphQuantity::Momentum, layout, PolishCatalogue());
    ASSERT_EQ(plot.width, 1500);
    ASSERT_EQ(plot.height, 325);
    std::vector<DrawCall> calls;
    GraphCalls(run.recorder, GraphQuantity::Momentum, nullptr, layout, PolishCatalogue(), ",", calls);
    const std::vector<Path> series = SeriesOf(calls, plot);
    ASSERT_EQ(series.size(), 3u) << "p1, p2 and p";
    const int x0 = plot.left, y0 = plot.top;
    const struct {
        TColor color;
        int y[3]; // at frames 0, 1, 2
    } expected[] = {{clRed, {237, 87, 237}}, {clBlue, {237, 237, 87}}, {clBlack, {312, 162, 162}}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Path& path = series[i];
        EXPECT_EQ(path.color, expected[i].color);
        EXPECT_EQ(path.width, 2);
        EXPECT_EQ(path.points.front(), (DrawPoint{x0, y0 + expected[i].y[0]}));
        EXPECT_EQ(path.points.back(), (DrawPoint{x0 + 20, y0 + expected[i].y[2]}));
        // Frame 1's value is drawn where the line reaches it: in column 10,
        // or at the end of column 9 where it is within half a row of it
        // (5.9993 at column 10's left edge), the peak of p1 included.
        EXPECT_TRUE(std::any_of(path.points.begin(), path.points.end(), [&](const DrawPoint& q) {
            return (q.x == x0 + 9 || q.x == x0 + 10) && q.y == y0 + expected[i].y[1];
        }));
        // From left to right, each column one upright run at most.
        for (std::size_t k = 1; k < path.points.size(); ++k) {
            EXPECT_GE(path.points[k].x, path.points[k - 1].x);
            EXPECT_LE(path.points[k].x, path.points[k - 1].x + 1);
        }
        for (const DrawPoint& q : path.points)
            EXPECT_LE(q.x, x0 + 20) << "nothing after the last frame";
    }
    // The system's p is level from the wall's push (column 10) through the
    // collision (column 20).
    for (const DrawPoint& q : series[2].points) {
        if (q.x >= x0 + 10) {
            EXPECT_EQ(q.y, y0 + 162);
        }
    }

    // On the time axis, the wall bounce a short gray tick in column 10, the
    // collision a tick twice as long, of another colour, in column 20.
    bool wall = false, collision = false;
    for (const Path& p : PathsOf(calls)) {
        const DrawPoint a = p.points.front(), b = p.points.back();
        const bool upright = a.x == b.x && a.y == y0 + 324;
        wall = wall || (upright && p.color == clGray && a.x == x0 + 10 && b.y == a.y - 5);
        collision = collision || (upright && p.color != clGray && a.x == x0 + 20 && b.y == a.y - 10);
    }
    EXPECT_TRUE(wall);
    EXPECT_TRUE(collision);
}

// Through every collision the system's momentum stays as it was; at every
// wall bounce it steps by the wall's push, the events table's Δp.
TEST(TimeGraphTest, SystemMomentumLevelThroughCollisionsSteppedByTheWallsPush) {
    const struct {
        int v1, v2, m1, m2, entry;
    } runs[] = {{4, -3, 1, 1, 4}, {6, 0, 5, 1, 2}, {-2, 5, 2, 3, 0}, {3, 3, 1, 4, 3}};
    for (const auto& p : runs) {
        SCOPED_TRACE(::testing::Message() << p.v1 << " " << p.v2 << " " << p.m1 << " " << p.m2 << " " << p.entry);
        RecordedRun run(SetUpState(p.v1, p.v2, p.m1, p.m2, p.entry), {}, 4096);
        run.Frames(3000);
        const auto& columns = run.recorder.Columns();
        ASSERT_EQ(columns.size(), 3001u) << "a column a frame";
        const auto systemP = [&](long long frame) {
            return run.recorder.Ranges(GraphSeries::P)[static_cast<std::size_t>(frame)].last;
        };
        int collisions = 0, walls = 0;
        for (std::size_t i = 0; i < run.rows.size(); ++i) {
            const EventRow& row = run.rows[i];
            const bool alone = (i == 0 || run.rows[i - 1].frame != row.frame) &&
                               (i + 1 == run.rows.size() || run.rows[i + 1].frame != row.frame);
            if (!alone)
                continue;
            const double before = systemP(row.frame - 1), after = systemP(row.frame);
            EXPECT_DOUBLE_EQ(before, row.pBefore);
            EXPECT_DOUBLE_EQ(after, row.pAfter);
            if (row.hasWallDeltaP) {
                EXPECT_NEAR(after - before, row.wallDeltaP, 1e-12);
                ++walls;
            } else {
                EXPECT_NEAR(after, before, 1e-12);
                ++collisions;
            }
        }
        EXPECT_GT(walls, 0);
        EXPECT_GT(collisions, 0);
    }
}

// At an event's frame the cursor writes the time and the values after it
// exactly as the events table's cells, in the graph and for a screen reader.
TEST(TimeGraphTest, TheCursorsValuesAreTheTablesCells) {
    RecordedRun run(SetUpState(5, -4, 3, 1, 2));
    const Catalogue& catalogue = PolishCatalogue();
    int checked = 0;
    for (long long frame = 1; frame <= 1500; ++frame) {
        const std::size_t rowsBefore = run.rows.size();
        run.Frames(1);
        if (run.rows.size() == rowsBefore)
            continue;
        const std::vector<std::string> cells = EventTableCells(run.rows.back(), ",", catalogue);
        const GraphCursor cursor{frame, GraphValuesOf(run.s)};
        const struct {
            GraphQuantity quantity;
            std::vector<std::string> texts;
        } cases[] = {
            {GraphQuantity::Velocity, {"v1 = " + cells[5], "v2 = " + cells[6]}},
            {GraphQuantity::Momentum, {"p = " + cells[8]}},
            {GraphQuantity::Energy, {"E = " + cells[10]}},
        };
        for (const auto& c : cases) {
            std::vector<DrawCall> calls;
            GraphCalls(run.recorder, c.quantity, &cursor, GraphLayout{340, 200, 11, 2.0}, catalogue, ",", calls);
            const std::vector<std::string> texts = TextsOf(calls);
            std::vector<std::string> wanted = c.texts;
            wanted.push_back("t = " + cells[1]);
            const std::string spoken = GraphCursorText(c.quantity, cursor, run.recorder.Dt(), catalogue, ",");
            for (const std::string& text : wanted) {
                EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
                EXPECT_NE(spoken.find(text.substr(text.find('=') + 2)), std::string::npos) << spoken;
            }
        }
        // The last frame's values are the recorder's own.
        EXPECT_EQ(run.recorder.LastValues(), cursor.values);
        ++checked;
    }
    EXPECT_GT(checked, 5);
    EXPECT_EQ(GraphCursorText(GraphQuantity::Momentum, GraphCursor{30, GraphValuesOf(SetUpState(4, -3, 1, 1, 4))},
                              kRunningDt, catalogue, ","),
              "Pęd kul i\u00a0układu, t = 1,000 [j.t.]: kula 1 (p1) = 4,00, kula 2 (p2) = -3,00, układ (p) = 1,00 "
              "[j.p.]");
}

// 100,000 frames in at most kGraphColumns columns that cover every frame,
// every series' smallest and largest value kept, the collisions marked;
// the graph's list as long as its plot is wide, not as the run is long.
TEST(TimeGraphTest, ColumnsKeepEveryPeakOfALongRunAndTheListStaysShort) {
    constexpr long long kFrames = 100'000;
    const TSimState initial = SetUpState(5, -4, 3, 1, 2);
    RecordedRun run(initial);
    std::array<double, kGraphSeriesCount> low, high;
    low.fill(std::numeric_limits<double>::infinity());
    high.fill(-std::numeric_limits<double>::infinity());
    const auto note = [&](const TSimState& s) {
        const GraphValues v = GraphValuesOf(s);
        for (std::size_t i = 0; i < v.size(); ++i) {
            low[i] = std::min(low[i], v[i]);
            high[i] = std::max(high[i], v[i]);
        }
    };
    note(run.s);
    for (long long frame = 0; frame < kFrames; ++frame) {
        run.Frames(1);
        note(run.s);
    }
    const auto& columns = run.recorder.Columns();
    ASSERT_LE(columns.size(), static_cast<std::size_t>(kGraphColumns));
    ASSERT_GE(columns.size(), static_cast<std::size_t>(kGraphColumns / 2));
    long long next = 0;
    std::array<double, kGraphSeriesCount> recLow, recHigh;
    recLow.fill(std::numeric_limits<double>::infinity());
    recHigh.fill(-std::numeric_limits<double>::infinity());
    bool marked = false;
    for (const auto& c : columns) {
        EXPECT_EQ(c.firstFrame, next) << "columns cover the frames without gaps";
        next = c.lastFrame + 1;
        marked = marked || c.collisionFrame >= 0;
    }
    for (std::size_t i = 0; i < recLow.size(); ++i) {
        const auto& ranges = run.recorder.Ranges(static_cast<GraphSeries>(i));
        ASSERT_EQ(ranges.size(), columns.size());
        for (const GraphRecorder::Range& r : ranges) {
            recLow[i] = std::min(recLow[i], r.min);
            recHigh[i] = std::max(recHigh[i], r.max);
        }
    }
    EXPECT_EQ(next, kFrames + 1);
    EXPECT_EQ(recLow, low);
    EXPECT_EQ(recHigh, high);
    EXPECT_TRUE(marked);
    // No value passes its axis.
    for (GraphQuantity q : kGraphQuantities) {
        const GraphAxis axis = GraphValueAxis(run.recorder, q, 300, 13);
        for (std::size_t i = 0; i < low.size(); ++i) {
            const bool shown =
                (q == GraphQuantity::Position && i <= 2) || (q == GraphQuantity::Velocity && (i == 3 || i == 4)) ||
                (q == GraphQuantity::Momentum && i >= 5 && i <= 7) || (q == GraphQuantity::Energy && i >= 8);
            if (shown) {
                EXPECT_GE(low[i], axis.low) << i;
                EXPECT_LE(high[i], axis.high) << i;
            }
        }
    }
    // Each series at most two points a column of the plot.
    const GraphLayout layout{900, 300, 13, 2.0};
    const GraphPlotArea plot = GraphPlotAreaOf(run.recorder, GraphQuantity::Position, layout, PolishCatalogue());
    std::vector<DrawCall> calls;
    GraphCalls(run.recorder, GraphQuantity::Position, nullptr, layout, PolishCatalogue(), ",", calls);
    for (const Path& path : SeriesOf(calls, plot))
        EXPECT_LE(path.points.size(), 2u * static_cast<std::size_t>(plot.width) + 1);
    EXPECT_LE(calls.size(), 10u * static_cast<std::size_t>(plot.width));
}

// The time axis grows in steps of 1, 2 and 5, never shorter than the run
// (150 ticks are 5.0001 j.t.).
TEST(TimeGraphTest, TheTimeSpanGrowsInSteps) {
    const struct {
        long long frames;
        double span;
    } cases[] = {{0, 5.0}, {149, 5.0}, {150, 10.0}, {299, 10.0}, {300, 20.0}, {1000, 50.0}, {100'000, 5000.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        GraphRecorder recorder;
        TSimState s = SetUpState(4, -3, 1, 1, 4);
        s.dt = kRunningDt;
        recorder.Add(c.frames, s, nullptr);
        EXPECT_EQ(GraphTimeSpan(recorder), c.span);
    }
}

} // namespace
} // namespace kulomir
