// The kinetic energy split in the centre of mass's part and the part of the
// motion relative to it: the two add up to the system's energy at every
// tick, a collision keeps the first and multiplies the second by e^2, and a
// wall may change both. Checked against values worked out by hand and
// against the bars and the table as a pupil reads them.
#include "core/event_table.h"
#include "core/measurements.h"
#include "core/run_record.h"
#include "core/totals.h"
#include "record_runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kulomir {
namespace {

using test::Runner;
using test::RunParameters;

double Squared(double x) { return x * x; }

// The first collision of a run, worked out by hand: the centre of mass's
// energy is p^2 / (2 M), the rest m1 m2 (v1 - v2)^2 / (2 M), and the
// collision turns v1 - v2 into -e (v1 - v2).
TEST(EnergySplitTest, FirstCollisionKeepsTheCentreOfMasssPartAndMultipliesTheRestByESquared) {
    struct Case {
        RunParameters run;
        double e;
        double keCm;        // p^2 / (2 M)
        double keIntBefore; // m1 m2 (v1 - v2)^2 / (2 M)
        double keIntAfter;  // e^2 times that
    };
    const Case cases[] = {
        // The default masses and velocities: p = 1, M = 2, v1 - v2 = 7.
        {{4, -3, 1, 1, 4}, 1.0, 0.25, 12.25, 12.25},
        {{4, -3, 1, 1, 3}, 0.75, 0.25, 12.25, 6.890625}, // 12.25 x 9/16
        {{4, -3, 1, 1, 2}, 0.5, 0.25, 12.25, 3.0625},    // 12.25 / 4
        {{4, -3, 1, 1, 1}, 0.25, 0.25, 12.25, 0.765625}, // 12.25 / 16
        {{4, -3, 1, 1, 0}, 0.0, 0.25, 12.25, 0.0},
        // m 5 and 3 at 1 and 0: p = 5, M = 8, E = 2.5 = 25/16 + 15/16.
        {{1, 0, 5, 3, 0}, 0.0, 1.5625, 0.9375, 0.0},
        // m 1 and 5 at 6 and -6: p = -24, M = 6, E = 108 = 48 + 60.
        {{6, -6, 1, 5, 2}, 0.5, 48.0, 60.0, 15.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "v " << c.run.v1 << "," << c.run.v2 << " m " << c.run.m1 << "," << c.run.m2 << " e " << c.e);
        Runner r(c.run);
        const EventRow row = r.FirstRow(true);
        EXPECT_EQ(row.kind, StepEventKind::Collision);
        EXPECT_NEAR(row.keCmBefore, c.keCm, 1e-12);
        EXPECT_NEAR(row.keCmAfter, c.keCm, 1e-12);
        EXPECT_NEAR(row.keIntBefore, c.keIntBefore, 1e-12);
        EXPECT_NEAR(row.keIntAfter, c.keIntAfter, 1e-12);
        EXPECT_NEAR(row.keIntAfter, Squared(c.e) * row.keIntBefore, 1e-12);
        EXPECT_NEAR(row.keBefore, row.keCmBefore + row.keIntBefore, 1e-12);
        EXPECT_NEAR(row.keAfter, row.keCmAfter + row.keIntAfter, 1e-12);
        // The table writes what it says: the note of a collision.
        const std::vector<std::string> cells = EventTableCells(row, ",");
        EXPECT_EQ(cells[13], cells[14]) << "Eśm before and after";
        EXPECT_EQ(cells.back(), "Eśm bez zmian, Ewewn razy e²");
    }
}

// The default run's first wall bounce: ball 2, after the elastic exchange
// (v1 = -3, v2 = 4), comes back from the right wall at -4. The momentum goes
// from 1 to -7, so Eśm from 1/4 to 49/4; v1 - v2 from -7 to 1, so Ewewn from
// 49/4 to 1/4. The system's energy stays 12.5.
TEST(EnergySplitTest, AWallChangesBothPartsAndTheRowSaysSo) {
    Runner r({4, -3, 1, 1, 4});
    const EventRow row = r.FirstRow(false);
    EXPECT_EQ(row.kind, StepEventKind::Wall2Right);
    EXPECT_NEAR(row.keCmBefore, 0.25, 1e-12);
    EXPECT_NEAR(row.keCmAfter, 12.25, 1e-12);
    EXPECT_NEAR(row.keIntBefore, 12.25, 1e-12);
    EXPECT_NEAR(row.keIntAfter, 0.25, 1e-12);
    EXPECT_EQ(row.keBefore, 12.5);
    EXPECT_EQ(row.keAfter, 12.5);
    const std::vector<std::string> cells = EventTableCells(row, ".");
    const std::vector<std::string> split(cells.begin() + 13, cells.begin() + 17);
    EXPECT_EQ(split, (std::vector<std::string>{"0.25", "12.25", "12.25", "0.25"}));
    EXPECT_EQ(cells.back(), "ściana może zmienić obie");
    EXPECT_EQ(cells.size(), EventTableHeadings().size());
}

// At every tick of runs with each e, walls and collisions: the bars' two
// parts add up to the system's energy, exactly to the table's two decimals
// (each part rounded once may differ from the rounded sum by one in the last
// place), and between events the centre of mass's part never changes but
// at a wall.
TEST(EnergySplitTest, PartsAddUpToTheSystemsEnergyAtEveryTick) {
    const RunParameters runs[] = {
        {4, -3, 1, 1, 4}, {1, 0, 5, 3, 0}, {6, -6, 1, 5, 2}, {-6, 6, 5, 5, 3}, {5, 2, 2, 4, 1}, {0, 0, 3, 3, 4},
    };
    for (const RunParameters& run : runs) {
        SCOPED_TRACE(::testing::Message()
                     << "v " << run.v1 << "," << run.v2 << " m " << run.m1 << "," << run.m2 << " entry " << run.entry);
        Runner r(run);
        double keCm = MeasurementsOf(r.s).keCm;
        for (int tick = 1; tick <= 1500; ++tick) {
            r.Frame();
            const Measurements m = MeasurementsOf(r.s);
            ASSERT_NEAR(m.ke, m.keCm + m.keInt, 1e-12 * std::max(1.0, m.ke)) << "tick " << tick;
            ASSERT_GE(m.keInt, 0.0);
            const double written = std::stod(MeasurementText(m.ke, "."));
            const double parts = std::stod(MeasurementText(m.keCm, ".")) + std::stod(MeasurementText(m.keInt, "."));
            ASSERT_LE(std::abs(written - parts), 0.01 + 1e-9) << "tick " << tick;
            bool wall = false;
            for (int i = 0; i < r.events.count; ++i)
                wall = wall || IsWallBounce(r.events.items[i].kind);
            if (!wall) {
                ASSERT_NEAR(m.keCm, keCm, 1e-12 * std::max(1.0, keCm)) << "tick " << tick;
            }
            keCm = m.keCm;
        }
    }
}

// The columns of every form: the table's headings and cells, and the log's
// header and lines, have the new columns after those they had before.
TEST(EnergySplitTest, TheSplitsColumnsStandBesideTheEnergysInEveryForm) {
    Runner r({4, -3, 1, 1, 4});
    const EventRow row = r.FirstRow(true);
    const std::vector<std::string> headings = EventTableHeadings();
    ASSERT_EQ(headings.size(), 18u);
    EXPECT_EQ(headings[12], "Δp od ściany [j.p.]");
    EXPECT_EQ(headings[13], "Eśm przed [j.E.]");
    EXPECT_EQ(headings[16], "Ewewn po [j.E.]");
    EXPECT_EQ(headings[17], "Eśm i Ewewn");
    std::string line;
    AppendEventLine(line, row);
    EXPECT_EQ(line, "65,2.16671,collision,4,-3,-3,4,1,1,12.5,12.5,1,,0.25,0.25,12.25,12.25\n");
    EXPECT_EQ(EventLogText({row}), std::string(EventLogHeader()) + line);
}

} // namespace
} // namespace kulomir
