// What an event is: a wall bounce or a collision that changes a ball's
// velocity by at least 0.005 in the picture's units. Runs worked out by hand,
// with the rows the table gets, while the step underneath bounces and
// collides as it always has.
#include "core/event_log.h"
#include "core/run_record.h"
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kulomir {
namespace {

using K = StepEventKind;

TEST(EventRuleTest, AChangeOfFiveThousandthsOfAPictureUnitIsAnEvent) {
    // Velocities in pixels per time unit; the picture writes a tenth of them,
    // so the bound is a change of 0.05 here.
    const struct {
        StepEvent event;
        bool expected;
    } cases[] = {
        {{K::Wall1Left, -0.025, 0.0, 0.025, 0.0}, true},          // 0.0025 -> -0.0025 in the picture: 0.005
        {{K::Wall1Left, -0.0249, 0.0, 0.0249, 0.0}, false},       // 0.00498
        {{K::Wall2Right, 3.0, 0.0, 3.0, -0.0}, false},            // a ball at rest: 0 -> -0
        {{K::Wall2Right, 3.0, 40.0, 3.0, -40.0}, true},           // 4 -> -4
        {{K::Collision, 0.0, 0.0, 0.0, 0.0}, false},              // a pair at rest
        {{K::Collision, 5.0, -5.0, 0.0, 0.0}, true},              // 0.5 and -0.5 -> 0
        {{K::Collision, 0.001, 0.0, 0.0, 0.049}, false},          // neither ball reaches 0.005
        {{K::Collision, 0.001, 0.0, 0.0, 0.05}, true},            // ball 2 alone does
        {{K::Collision, -1e-300, 1e-300, 1e-300, 1e-300}, false}, // e = 0 halving towards nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.event.v1Before << "," << c.event.v2Before << " -> " << c.event.v1After
                                          << "," << c.event.v2After);
        EXPECT_EQ(IsEvent(c.event, kVelocityScale), c.expected);
    }
    // Only the events are kept, in the step's order.
    StepEvents met;
    met.count = 3;
    met.items[0] = cases[2].event;
    met.items[1] = cases[3].event;
    met.items[2] = cases[5].event;
    const StepEvents seen = EventsOf(met, kVelocityScale);
    ASSERT_EQ(seen.count, 2);
    EXPECT_EQ(seen.items[0].kind, K::Wall2Right);
    EXPECT_EQ(seen.items[0].v2Before, 40.0);
    EXPECT_EQ(seen.items[1].kind, K::Collision);
}

// One row as the table has it, velocities in the picture's units.
struct Row {
    long long frame;
    StepEventKind kind;
    double v1Before, v2Before, v1After, v2After;
};

struct HandWorkedRun {
    const char* name;
    TSimState state;            // before Start
    int frames;                 // ticks after Start
    std::vector<Row> rows;      // the run's rows, all of them or its first
    bool allRows;               // whether `rows` are all of them
    long long fewestStepEvents; // what the step met underneath, at least
};

TSimState SetUp(int v1, int v2, int m1, int m2, int entry) { return SetUpState(v1, v2, m1, m2, entry); }

TSimState BallAtRestTouchingTheLeftWall() {
    TSimState s = SetUp(0, 2, 1, 1, 4);
    s.x1 = kWallLeft + 10; // x - r = 80: touching counts
    return s;
}

// Ball 1 at 200 and ball 2 at 370 approach at 7 a tick's time unit; the
// gap to close is 170 - (r1 + r2).
std::vector<HandWorkedRun> Runs() {
    std::vector<HandWorkedRun> runs;
    // e = 0, equal masses: 150 px at 70 x 0.033334 = 2.33338 px a tick
    // closes in tick 65 (64.28); both go on at (4 - 3) / 2 = 0.5. Ball 2,
    // at 370 - 65 x 1.00002 = 304.9987, reaches 480 after 175.0013 px at
    // 0.16667 a tick: 1050 ticks (1049.99), tick 1115. The wall turns it to
    // -0.5, the collision that the bounce re-enables stops both: (0.5 -
    // 0.5) / 2 = 0. From then on the step bounces ball 2 and collides the
    // pair every tick with every velocity 0: no more rows.
    runs.push_back({"e = 0, masses 1 and 1",
                    SetUp(4, -3, 1, 1, 0),
                    3000,
                    {{65, K::Collision, 4, -3, 0.5, 0.5},
                     {1115, K::Wall2Right, 0.5, 0.5, 0.5, -0.5},
                     {1115, K::Collision, 0.5, -0.5, 0, 0}},
                    true,
                    2 * (3000 - 1115)});
    // e = 0, masses 3 and 1 (r1 = 14): 146 px close in tick 63 (62.57);
    // both go on at (12 - 3) / 4 = 2.25. Ball 2, at 370 - 63 x 1.00002 =
    // 306.99874, reaches 480 after 173.00126 px at 0.750015 a tick: 231
    // ticks (230.67), tick 294. Each tick from then on the wall turns ball 2
    // back and the collision leaves both at (3V - V) / 4 = V / 2: the
    // common velocity halves every tick, 2.25, 1.125, ... A bounce is an
    // event while 2V >= 0.005, a collision while ball 2's change 1.5 V is:
    // V >= 0.0025 for both, which the halving keeps for V = 2.25 / 2^k with
    // k = 0 .. 9 (0.0044) and not for k = 10 (0.0022): ten ticks, 294 to
    // 303, of a bounce and a collision.
    {
        HandWorkedRun run{
            "e = 0, masses 3 and 1", SetUp(4, -3, 3, 1, 0), 3000, {{63, K::Collision, 4, -3, 2.25, 2.25}}, true,
            2 * (3000 - 294)};
        for (int k = 0; k < 10; ++k) {
            const double v = 2.25 / std::ldexp(1.0, k);
            run.rows.push_back({294 + k, K::Wall2Right, v, v, v, -v});
            run.rows.push_back({294 + k, K::Collision, v, -v, v / 2, v / 2});
        }
        runs.push_back(run);
    }
    // e = 0.25, a heavy ball 2 (5) driving a light ball 1 (1) into the left
    // wall: ball 1 at -3 reaches x = 90 after 110 px at 1.00002 a tick, in
    // tick 110 (109.998), and comes back at 3. Ball 2 (r = 18) closes the
    // gap to 28 at 3.00006 a tick: 390.0044 - 3.00006 t <= 28 in tick 121
    // (120.67). Then v1 = ((1 - 1.25) 3 + 5 (-6) 1.25) / 6 = -6.375 and
    // v2 = (3 + 6) 0.25 - 6.375 = -4.125. Ball 1, at 100.99802, is at the
    // wall again after 10.998 px at 2.12504 a tick: tick 127 (126.18).
    // From there the pair is pressed against the wall and the step meets a
    // bounce and a collision every tick; their changes shrink (by a half
    // every tick or so), and the rows end within a few ticks.
    runs.push_back({"e = 0.25, heavy on light",
                    SetUp(-3, -6, 1, 5, 1),
                    3000,
                    {{110, K::Wall1Left, -3, -6, 3, -6},
                     {121, K::Collision, 3, -6, -6.375, -4.125},
                     {127, K::Wall1Left, -6.375, -4.125, 6.375, -4.125}},
                    false,
                    2 * (3000 - 200)});
    // A ball at rest touching the wall: the step reverses its 0 every tick,
    // and that is nothing to see. Ball 2 at 2 reaches x = 480 after 110 px
    // at 0.66668 a tick: tick 165 (164.997), a bounce of 2.
    runs.push_back({"a ball at rest touching the wall",
                    BallAtRestTouchingTheLeftWall(),
                    200,
                    {{165, K::Wall2Right, 0, 2, 0, -2}},
                    true,
                    200});
    return runs;
}

TEST(EventRuleTest, HandWorkedRunsGiveTheirRowsAndThePairAtRestEndsThem) {
    for (const HandWorkedRun& run : Runs()) {
        SCOPED_TRACE(run.name);
        TSimState s = run.state;
        RunRecord record;
        record.Reset(s);
        StepEvents met;
        AdvanceFrame(s, &met);
        record.AfterFrame(s, met);
        StartMotion(s);
        long long stepEvents = 0;
        for (int tick = 1; tick <= run.frames; ++tick) {
            AdvanceFrame(s, &met);
            record.AfterFrame(s, met);
            stepEvents += met.count;
        }
        EXPECT_GE(stepEvents, run.fewestStepEvents) << "the step itself still bounces and collides";
        const std::vector<EventRow>& rows = record.Rows();
        if (!run.allRows) {
            ASSERT_GE(rows.size(), run.rows.size());
            EXPECT_LT(rows.size(), 40u) << "a handful of rows, not one a tick";
            EXPECT_LT(rows.back().frame, 200) << "the rows end while the pair sits at the wall";
        } else {
            ASSERT_EQ(rows.size(), run.rows.size());
        }
        for (std::size_t i = 0; i < run.rows.size(); ++i) {
            SCOPED_TRACE(i);
            const Row& want = run.rows[i];
            EXPECT_EQ(rows[i].frame, want.frame);
            EXPECT_EQ(rows[i].kind, want.kind);
            EXPECT_NEAR(rows[i].v1Before, want.v1Before, 1e-12);
            EXPECT_NEAR(rows[i].v2Before, want.v2Before, 1e-12);
            EXPECT_NEAR(rows[i].v1After, want.v1After, 1e-12);
            EXPECT_NEAR(rows[i].v2After, want.v2After, 1e-12);
        }
    }
}

// The trap of the stop at a collision: the e = 0 pair at rest against the
// wall, which the step collides every tick, stopped every Start after one
// tick. Now it stops at the two collisions a person sees, and Start runs on.
TEST(EventRuleTest, TheStopAtACollisionLetsStartRunOnOnceThePairIsAtRest) {
    MainWindowModel m;
    m.FormCreate({4, -3, 1, 1, 0});
    m.zatrzymaj1Click(true);
    const auto runUntilStopped = [&m] {
        m.Start1Click();
        for (int tick = 0; tick < 3000 && m.View().timerEnabled; ++tick)
            m.Timer1Timer();
        return m.Record().Frame();
    };
    EXPECT_EQ(runUntilStopped(), 65);   // the pair joins
    EXPECT_EQ(runUntilStopped(), 1115); // the wall stops it
    const long long rows = static_cast<long long>(m.EventCount());
    EXPECT_EQ(rows, 3);
    m.Start1Click();
    for (int tick = 0; tick < 500; ++tick) {
        m.Timer1Timer();
        ASSERT_TRUE(m.View().timerEnabled) << "tick " << m.Record().Frame();
        ASSERT_GT(m.LastEvents().count, 0) << "the step still collides the pair every tick";
    }
    EXPECT_EQ(static_cast<long long>(m.EventCount()), rows) << "and the table does not grow";
    EXPECT_EQ(m.Record().Frame(), 1615);
}

} // namespace
} // namespace kulomir
