// The "Pomiary" computations against values worked out by hand, the
// definitions p = m v and E = m v^2 / 2 in the picture's units, and the
// conservation of momentum in every collision.
#include "core/measurements.h"

#include "core/event_table.h"
#include "core/frame_calls.h"
#include "core/run_record.h"
#include "model/run_controls.h"
#include "record_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace kulomir {
namespace {

using test::Runner;
using test::RunParameters;

const RunParameters kRuns[] = {
    {4, -3, 1, 1, 4}, // the default run
    {1, 0, 5, 3, 0},  // perfectly inelastic: both go on at 6.25 px a time unit
    {6, -6, 1, 5, 2}, // e = 0.5, a light fast ball against a heavy one
    {-6, 6, 5, 5, 3}, // apart to the walls first
    {5, 2, 2, 4, 1},  // a ball catching up with the other
    {0, 0, 3, 3, 4},  // nothing moves
};

TEST(MeasurementsTest, BarsAreMomentumAndEnergyOfThePaintedVelocitiesAtEveryTick) {
    for (const RunParameters& run : kRuns) {
        SCOPED_TRACE(::testing::Message()
                     << "v " << run.v1 << "," << run.v2 << " m " << run.m1 << "," << run.m2 << " entry " << run.entry);
        Runner r(run);
        const BarScales scales = r.record.Scales();
        for (int tick = 1; tick <= 1500; ++tick) {
            r.Frame();
            const TSimState& s = r.s;
            const Measurements m = MeasurementsOf(s);
            // The numbers the picture writes are v / 10.
            const double w1 = s.v1 / 10.0;
            const double w2 = s.v2 / 10.0;
            const double tolerance = 1e-12 * (1.0 + std::fabs(w1) + std::fabs(w2)) * 25.0;
            ASSERT_NEAR(m.p1, s.m1 * w1, tolerance) << "tick " << tick;
            ASSERT_NEAR(m.p2, s.m2 * w2, tolerance);
            ASSERT_NEAR(m.p, s.m1 * w1 + s.m2 * w2, tolerance);
            ASSERT_NEAR(m.ke1, s.m1 * w1 * w1 / 2.0, tolerance * 10.0);
            ASSERT_NEAR(m.ke2, s.m2 * w2 * w2 / 2.0, tolerance * 10.0);
            ASSERT_NEAR(m.ke, m.ke1 + m.ke2, tolerance * 10.0);
            // The bars never run past their scales, fixed before Start.
            const double slack = 1.0 + 1e-12;
            for (double p : {m.p1, m.p2, m.p})
                ASSERT_LE(std::fabs(p), scales.momentum * slack) << "tick " << tick;
            ASSERT_LE(m.ke, scales.energy * slack) << "tick " << tick;
        }
        EXPECT_EQ(r.record.Scales().momentum, scales.momentum);
        EXPECT_EQ(r.record.Scales().energy, scales.energy);
        EXPECT_EQ(r.record.Frame(), 1500);
        // Momentum is kept through every collision; energy is kept only
        // when e = 1 and never grows.
        for (const EventRow& row : r.record.Rows()) {
            if (row.kind != StepEventKind::Collision)
                continue;
            EXPECT_NEAR(row.pAfter, row.pBefore, 1e-9) << "frame " << row.frame;
            EXPECT_LE(row.keAfter, row.keBefore * (1.0 + 1e-12)) << "frame " << row.frame;
            if (run.entry == 4) {
                EXPECT_NEAR(row.keAfter, row.keBefore, 1e-9);
            }
        }
    }
}

TEST(MeasurementsTest, ScalesFitTheRunBeforeStart) {
    // Default: E = (16 + 9) / 2 = 12.5; p at most sqrt(2 x 2 x 12.5) = 7.07...
    const BarScales scales = BarScalesFor(SetUpState(4, -3, 1, 1, 4));
    EXPECT_DOUBLE_EQ(scales.energy, 12.5);
    EXPECT_DOUBLE_EQ(scales.momentum, std::sqrt(50.0));
    // Nothing moving: empty bars on a scale of 1, never a division by 0.
    const BarScales still = BarScalesFor(SetUpState(0, 0, 2, 2, 4));
    EXPECT_EQ(still.momentum, 1.0);
    EXPECT_EQ(still.energy, 1.0);
}

TEST(MeasurementsTest, DefaultRunsFirstCollisionIsFrame65WithItsTableRow) {
    Runner r(kRuns[0]);
    while (r.record.Rows().empty()) {
        ASSERT_LT(r.record.Frame(), 10000) << "no event in 10,000 frames";
        r.Frame();
    }
    EXPECT_EQ(r.record.Frame(), 65);
    EXPECT_TRUE(StopsAfterTick(true, r.events));
    EXPECT_FALSE(StopsAfterTick(false, r.events));
    EXPECT_EQ(MeasurementText(r.s.v1 / 10.0, ","), "-3,00");
    EXPECT_EQ(MeasurementText(r.s.v2 / 10.0, ","), "4,00");
    // 65 x 0.033334 = 2.16671 j.c.; p = 4 - 3 = 1; E = (16 + 9) / 2 = 12.5;
    // a collision has no wall's push.
    // After them the energy's parts: Eśm = p^2 / (2 M) = 1/4 and
    // Ewewn = m1 m2 (v1 - v2)^2 / (2 M) = 49/4, and what a collision does to them.
    const std::vector<std::string> expected = {
        "65",    "2,167", "zderzenie", "4,00", "-3,00", "-3,00", "4,00",  "1,00",  "1,00",
        "12,50", "12,50", "1,00",      "",     "0,25",  "0,25",  "12,25", "12,25", "Eśm bez zmian, Ewewn razy e²"};
    const EventRow row = r.record.Rows().front();
    EXPECT_EQ(EventTableCells(row, ","), expected);
    EXPECT_EQ(EventTableHeadings().size(), expected.size());
    // The row itself is in the picture's units, the velocities as the track
    // bars set them.
    EXPECT_EQ(row.v1Before, 4.0);
    EXPECT_EQ(row.v2After, 4.0);
    EXPECT_EQ(row.pBefore, 1.0);
    EXPECT_EQ(row.keAfter, 12.5);
    EXPECT_FALSE(row.hasWallDeltaP);
}

// The column both windows stretch and set to the left is the event's name,
// under its heading; a number's column takes its widest text, rounded up to
// a whole pixel.
TEST(MeasurementsTest, TheEventsNameColumnAndTheNumbersColumnsWidths) {
    EXPECT_EQ(EventTableHeadings()[kEventNameColumn], "Zdarzenie");
    // The column shows the longest name whole: of "zderzenie" and the four
    // wall bounces, the first of 21 characters.
    EXPECT_EQ(EventTableWidestCells(",")[kEventNameColumn], "kula 1 o prawą ścianę");
    const struct {
        double cell;
        std::vector<double> words;
        int expected;
    } cases[] = {
        {52, {31, 40}, 52},      // the widest cell
        {38, {31, 44, 12}, 44},  // a heading's longer word
        {40.01, {39.5}, 41},     // a fraction of a pixel more is a pixel
        {40, {}, 40},            // a heading of no words
        {40.0, {40.0, 40.0}, 40} // as wide as all
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventColumnWidth(c.cell, c.words), c.expected) << c.cell;
}

TEST(MeasurementsTest, AWallBounceStopsNothingAndHasNoMeasuredE) {
    Runner r(kRuns[3]); // v -6, 6: both balls go to their walls first
    while (r.record.Rows().empty()) {
        ASSERT_LT(r.record.Frame(), 10000) << "no event in 10,000 frames";
        r.Frame();
    }
    // Ball 1 at 200 with r = 18 reaches the left wall (x - r <= 80) after
    // 102 px at 2 px a tick: in tick 51, as ball 2 at 370 reaches the right
    // one (x + r >= 490) after 102 px too. Each bounce reverses 6 at mass 5:
    // the wall pushes by 60 and by -60.
    ASSERT_EQ(r.record.Rows().size(), 2u);
    const EventRow left = r.record.Row(0);
    const EventRow right = r.record.Row(1);
    EXPECT_EQ(left.frame, 51);
    EXPECT_EQ(left.kind, StepEventKind::Wall1Left);
    EXPECT_EQ(right.kind, StepEventKind::Wall2Right);
    EXPECT_FALSE(StopsAfterTick(true, r.events));
    EXPECT_FALSE(left.hasMeasuredE);
    EXPECT_TRUE(left.hasWallDeltaP);
    EXPECT_EQ(left.wallDeltaP, 60.0);
    EXPECT_EQ(right.wallDeltaP, -60.0);
    EXPECT_EQ(left.pAfter - left.pBefore, left.wallDeltaP);
    const std::vector<std::string> cells = EventTableCells(left, ".");
    EXPECT_EQ(cells[2], "kula 1 o lewą ścianę");
    EXPECT_EQ(cells[11], "") << "no measured e";
    EXPECT_EQ(cells[12], "60.00");
}

TEST(MeasurementsTest, TableTextAndLogTextHoldTheSameRows) {
    Runner r(kRuns[2]);
    std::string log(EventLogHeader());
    for (int tick = 1; tick <= 600; ++tick) {
        r.Frame();
        AppendEventRows(log, tick, r.s, r.events); // the renderer's --log path
    }
    ASSERT_GT(r.record.Rows().size(), 3u);
    EXPECT_EQ(EventLogText(r.record.Rows()), log);
    const std::string table = EventTableText(r.record.Rows(), ",");
    // A heading line and a line a row, eighteen tab-separated cells each.
    std::size_t lines = 0;
    std::size_t tabs = 0;
    for (char c : table) {
        lines += c == '\n';
        tabs += c == '\t';
    }
    EXPECT_EQ(lines, r.record.Rows().size() + 1);
    EXPECT_EQ(tabs, lines * 17);
    // The decimal separator is the one given (the units' names have dots).
    for (std::size_t dot = table.find('.'); dot != std::string::npos; dot = table.find('.', dot + 1))
        ASSERT_FALSE(dot > 0 && std::isdigit(static_cast<unsigned char>(table[dot - 1])) != 0)
            << table.substr(dot - 5, 10);
    EXPECT_NE(table.find("6,00"), std::string::npos);
}

TEST(MeasurementsTest, CentreOfMassIsTheMassWeightedMean) {
    TSimState s = SetUpState(1, 0, 5, 3, 0);
    EXPECT_DOUBLE_EQ(CentreOfMass(s), (5 * 200.0 + 3 * 370.0) / 8.0); // 263.75
    s.x1 = 100.5;
    s.x2 = 101.5;
    s.m2 = 5;
    EXPECT_DOUBLE_EQ(CentreOfMass(s), 101.0);
}

TEST(MeasurementsTest, RecordCountsOnlyTicksThatMoveAndStartsAgainOnReset) {
    TSimState s = SetUpState(4, -3, 1, 1, 4);
    RunRecord record;
    record.Reset(s);
    StepEvents events;
    for (int i = 0; i < 5; ++i) { // Set-up redraws, or Clear while the timer ticks
        AdvanceFrame(s, &events);
        record.AfterFrame(s, events);
    }
    EXPECT_EQ(record.Frame(), 0);
    SetVelocity1(s, 6); // a parameter change before Start takes new scales
    AdvanceFrame(s, &events);
    record.AfterFrame(s, events);
    EXPECT_DOUBLE_EQ(record.Scales().energy, (36.0 + 9.0) / 2.0);
    StartMotion(s);
    for (int i = 0; i < 100; ++i) {
        AdvanceFrame(s, &events);
        record.AfterFrame(s, events);
    }
    EXPECT_EQ(record.Frame(), 100);
    EXPECT_FALSE(record.Rows().empty());
    s = SetUpState(4, -3, 1, 1, 4);
    record.Reset(s);
    EXPECT_EQ(record.Frame(), 0);
    EXPECT_TRUE(record.Rows().empty());
}

TEST(MeasurementsTest, CentreOfMassMarkComesAfterThePictureOnlyWhenAskedFor) {
    const TSimState s = SetUpState(1, 0, 5, 3, 0); // centre of mass 263.75
    const std::vector<DrawCall> plain = FrameCalls(s, ",");
    EXPECT_EQ(FrameCalls(s, ",", FrameOptions{}), plain);
    const std::vector<DrawCall> marked = FrameCalls(s, ",", FrameOptions{true});
    ASSERT_GT(marked.size(), plain.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), marked.begin()));
    int lines = 0;
    for (std::size_t i = plain.size(); i < marked.size(); ++i) {
        const DrawCall& c = marked[i];
        if (c.op == DrawOp::SetPenColor || c.op == DrawOp::SetBrushColor) {
            EXPECT_EQ(c.color, clBlack);
        }
        if (c.op == DrawOp::MoveTo || c.op == DrawOp::LineTo) {
            EXPECT_EQ(c.x1, 264);
            ++lines;
        }
    }
    EXPECT_EQ(lines, 2);
    // Halves go to the even neighbour, as the balls' positions do.
    TSimState half = s;
    half.m1 = 1;
    half.m2 = 1;
    const struct {
        double x1;
        int mark;
    } cases[] = {{159.0, 264}, {161.0, 266}, {160.0, 265}}; // with x2 = 370: 264.5, 265.5, 265
    for (const auto& c : cases) {
        half.x1 = c.x1;
        std::vector<DrawCall> mark;
        CentreOfMassMark(half, mark);
        ASSERT_EQ(mark[2].op, DrawOp::MoveTo);
        EXPECT_EQ(mark[2].x1, c.mark) << c.x1;
    }
}

// The widths of the table's columns come from its widest cells: no run the
// controls allow writes a wider one. The corners of the controls (|v| = 6,
// masses 1 and 5, e = 0 and 1) give the largest velocities, momenta, wall
// pushes and energies there are.
TEST(MeasurementsTest, NoCellOfARunIsWiderThanItsColumnsWidestCell) {
    const std::vector<std::string> widest = EventTableWidestCells(",");
    ASSERT_EQ(widest.size(), EventTableHeadings().size());
    EXPECT_EQ(widest[2], "kula 1 o prawą ścianę"); // the longest name, shown whole
    const auto Number = [](std::string text) {
        std::replace(text.begin(), text.end(), ',', '.');
        return std::fabs(std::stod(text));
    };
    std::size_t rows = 0;
    for (const int v1 : {-6, 6})
        for (const int v2 : {-6, 6})
            for (const int m1 : {1, 5})
                for (const int m2 : {1, 5})
                    for (const int e : {0, 4}) {
                        TSimState s = SetUpState(v1, v2, m1, m2, e);
                        RunRecord record;
                        record.Reset(s);
                        StartMotion(s);
                        StepEvents events;
                        for (int i = 0; i < 3000; ++i) {
                            AdvanceFrame(s, &events);
                            record.AfterFrame(s, events);
                        }
                        rows += record.RowCount();
                        for (std::size_t r = 0; r < record.RowCount(); ++r) {
                            const std::vector<std::string> cells = EventTableCells(record.Row(r), ",");
                            for (std::size_t c = 0; c < cells.size(); ++c) {
                                // The event's name and, last, the energy's note are words.
                                if (cells[c].empty())
                                    continue;
                                SCOPED_TRACE(::testing::Message() << v1 << " " << v2 << " " << m1 << " " << m2 << " "
                                                                  << e << " column " << c << ": " << cells[c]);
                                EXPECT_LE(cells[c].size(), widest[c].size());
                                if (c != kEventNameColumn && c + 1 != cells.size()) {
                                    EXPECT_LE(Number(cells[c]), Number(widest[c]));
                                }
                            }
                        }
                    }
    EXPECT_GT(rows, 100u);
    // A projector left on: the tick and time of a row a day into a run
    // (2,999,000 ticks at 30 ms, 25 hours, t = 99,968.666; a full record of
    // an event every tick ends at about 1,500,000) fit their columns too.
    EventRow late;
    late.frame = 2'999'000;
    late.t = 2'999'000 * 0.033334;
    const std::vector<std::string> cells = EventTableCells(late, ",");
    EXPECT_LE(cells[0].size(), widest[0].size()) << cells[0];
    EXPECT_LE(cells[1].size(), widest[1].size()) << cells[1];
}

} // namespace
} // namespace kulomir
