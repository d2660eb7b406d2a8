// The event log (the renderer's --log) against hand-worked values and the
// conservation laws, in the picture's units: velocity as the track bars set
// it, p = m v and E = m v^2 / 2 from it.
#include "core/event_log.h"

#include "core/totals.h"
#include "run_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace kulomir {
namespace {

struct Row {
    long long frame;
    double t;
    std::string event;
    double v1b, v2b, v1a, v2a, pb, pa, keb, kea;
    std::string e;  // as written; blank when undefined
    std::string dp; // the wall's push as written; blank for a collision
};

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.push_back("");
    return fields;
}

std::string RunLog(const test::RunParameters& p, int frames) {
    std::string out(EventLogHeader());
    TSimState s = test::InitialState(p);
    for (int frame = 0; frame <= frames; ++frame) {
        test::BeforeFrame(s, frame);
        StepEvents events;
        AdvanceFrame(s, &events);
        AppendEventRows(out, frame, s, events);
    }
    return out;
}

std::vector<Row> Parse(const std::string& log) {
    std::vector<Row> rows;
    std::stringstream in(log);
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        const auto f = SplitCsv(line);
        EXPECT_EQ(f.size(), 17u) << line;
        if (f.size() != 17)
            continue;
        const auto d = [](const std::string& t) { return std::strtod(t.c_str(), nullptr); };
        rows.push_back(Row{std::stoll(f[0]), d(f[1]), f[2], d(f[3]), d(f[4]), d(f[5]), d(f[6]), d(f[7]), d(f[8]),
                           d(f[9]), d(f[10]), f[11], f[12]});
    }
    return rows;
}

TEST(EventLogTest, HeaderIsExact) {
    EXPECT_EQ(EventLogHeader(),
              "frame,t,event,v1_before,v2_before,v1_after,v2_after,p_before,p_after,ke_before,ke_after,e_measured,"
              "wall_dp,ke_cm_before,ke_cm_after,ke_int_before,ke_int_after\n");
}

TEST(EventLogTest, DefaultRunFirstCollision) {
    // Gap 170 - 20 closes at 70 x 0.033334 px a tick: touching after tick 65.
    const std::vector<Row> rows = Parse(RunLog({}, 300));
    ASSERT_FALSE(rows.empty());
    const Row& r = rows.front();
    EXPECT_EQ(r.frame, 65);
    EXPECT_EQ(r.event, "collision");
    EXPECT_EQ(r.t, static_cast<double>(65.0L * static_cast<long double>(kRunningDt)));
    // The track bars' 4 and -3, exchanged; p = 4 - 3, E = (16 + 9) / 2.
    EXPECT_EQ(r.v1b, 4.0);
    EXPECT_EQ(r.v2b, -3.0);
    EXPECT_EQ(r.v1a, -3.0);
    EXPECT_EQ(r.v2a, 4.0);
    EXPECT_EQ(r.pb, 1.0);
    EXPECT_EQ(r.pa, 1.0);
    EXPECT_EQ(r.keb, 12.5);
    EXPECT_EQ(r.kea, 12.5);
    EXPECT_EQ(r.e, "1");
    EXPECT_EQ(r.dp, "");
}

TEST(EventLogTest, WallRowsFlipOneVelocityLeaveEBlankAndGiveTheWallsPush) {
    const test::RunParameters p{4, -3, 2, 3, 4};
    const std::vector<Row> rows = Parse(RunLog(p, 600));
    int walls = 0;
    for (const Row& r : rows) {
        if (r.event == "collision")
            continue;
        ++walls;
        SCOPED_TRACE(r.event + " at frame " + std::to_string(r.frame));
        const bool ball1 = r.event.rfind("wall1_", 0) == 0;
        EXPECT_EQ(ball1 ? r.v1a : r.v2a, -(ball1 ? r.v1b : r.v2b));
        EXPECT_EQ(ball1 ? r.v2a : r.v1a, ball1 ? r.v2b : r.v1b);
        EXPECT_EQ(r.keb, r.kea);
        EXPECT_EQ(r.e, "");
        // The wall reverses m v: its push is -2 m v, all of the momentum's jump.
        const double m = ball1 ? p.m1 : p.m2;
        const double v = ball1 ? r.v1b : r.v2b;
        EXPECT_NEAR(std::strtod(r.dp.c_str(), nullptr), -2.0 * m * v, 1e-13);
        EXPECT_NEAR(r.pa - r.pb, -2.0 * m * v, 1e-13);
    }
    // Ball 1 comes back to the left wall and ball 2 reaches the right one.
    EXPECT_GE(walls, 2);
}

TEST(EventLogTest, EventsOfOneFrameComeInTheStepsOrder) {
    // e = 0 with the heavier ball away from the wall: pressed together at
    // the wall, every frame has a wall bounce and then a collision.
    const std::vector<Row> rows = Parse(RunLog({-6, -6, 1, 5, 0}, 400));
    int pairs = 0;
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].frame == rows[i + 1].frame) {
            EXPECT_NE(rows[i].event, "collision");
            EXPECT_TRUE(rows[i].event < rows[i + 1].event || rows[i + 1].event == "collision");
            // The second event starts from the velocities the first left.
            EXPECT_EQ(rows[i + 1].v1b, rows[i].v1a);
            EXPECT_EQ(rows[i + 1].v2b, rows[i].v2a);
            ++pairs;
        }
    EXPECT_GT(pairs, 0);
}

class CollisionRowsTest : public testing::TestWithParam<test::RunParameters> {};

TEST_P(CollisionRowsTest, ConserveMomentumAndMeasureTheirRestitution) {
    const test::RunParameters p = GetParam();
    const double e = p.restitutionIndex * 0.25;
    int collisions = 0;
    for (const Row& r : Parse(RunLog(p, 3000))) {
        if (r.event != "collision")
            continue;
        ++collisions;
        SCOPED_TRACE("frame " + std::to_string(r.frame));
        // Momentum within the last bits of the larger term.
        const double scale = std::max({std::fabs(p.m1 * r.v1b), std::fabs(p.m2 * r.v2b), 1.0});
        EXPECT_NEAR(r.pa, r.pb, 8 * scale * 2.2e-16);
        EXPECT_NEAR(r.pb, p.m1 * r.v1b + p.m2 * r.v2b, 4 * scale * 2.2e-16);
        EXPECT_EQ(r.dp, "");
        if (e == 1.0)
            EXPECT_NEAR(r.kea, r.keb, 1e-12 * std::max(r.keb, 1.0));
        else
            EXPECT_LE(r.kea, r.keb * (1 + 1e-12));
        if (r.v1b == r.v2b) {
            EXPECT_EQ(r.e, "");
        } else if (e == 0.0 || e == 1.0) {
            ASSERT_FALSE(r.e.empty());
            EXPECT_NEAR(std::strtod(r.e.c_str(), nullptr), e, 1e-12);
        }
    }
    EXPECT_GT(collisions, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, CollisionRowsTest,
                         testing::Values(test::RunParameters{4, -3, 1, 1, 4}, test::RunParameters{1, 0, 5, 3, 0},
                                         test::RunParameters{6, -2, 2, 5, 4}, test::RunParameters{-6, -6, 1, 5, 0},
                                         test::RunParameters{5, -4, 3, 1, 0}, test::RunParameters{3, -5, 4, 2, 2}));

TEST(EventLogTest, HandWorkedInelasticRow) {
    // Masses 5 and 3, e = 0, track bars 1 and 0: both end at exactly 5/8 =
    // 0.625; p = 5 before and after, E = 5 / 2 = 2.5 before and 8 x
    // 0.625^2 / 2 = 1.5625 after; no wall's push. Of E, the centre of
    // mass's part is 5^2 / 16 = 1.5625 before and after, the rest
    // 5 x 3 x 1^2 / 16 = 0.9375 before and 0 after.
    const std::string log = RunLog({1, 0, 5, 3, 0}, 500);
    EXPECT_NE(log.find(",collision,1,0,0.625,0.625,5,5,2.5,1.5625,0,,1.5625,1.5625,0.9375,0\n"), std::string::npos)
        << log;
}

TEST(TotalsTest, HandWorked) {
    const Totals t = TotalsOf(2, 3.0, 1, -4.0);
    EXPECT_EQ(t.p, 2.0);   // 6 - 4
    EXPECT_EQ(t.ke, 17.0); // (18 + 16) / 2
    // The same balls as the picture writes them: 30 and -40 px a time unit.
    const Totals w = TotalsInPictureUnits(2, 30.0, 1, -40.0, kVelocityScale);
    EXPECT_EQ(w.p, 2.0);
    EXPECT_EQ(w.ke, 17.0);
}

} // namespace
} // namespace kulomir
