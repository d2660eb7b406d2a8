// The time step against values worked out by hand and against the
// conservation laws of the collision.
#include "core/sim_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace kulomir {
namespace {

TSimState Started(int sv1, int sv2, int sm1, int sm2, int entry) {
    TSimState s = SetUpState(sv1, sv2, sm1, sm2, entry);
    StartMotion(s);
    return s;
}

TEST(ResetStateTest, SetsStartingPlacesAndScaledVelocities) {
    TSimState s;
    s.dt = kRunningDt;
    s.collided = 1;
    s.x1 = 7;
    s.r1 = 99;
    s.e = 0.5;
    ResetState(s, -6, 6, 5, 2);
    EXPECT_EQ(s.vscale, 10);
    EXPECT_EQ(s.dt, 0.0);
    EXPECT_EQ(s.x1, 200.0);
    EXPECT_EQ(s.x2, 370.0);
    EXPECT_EQ(s.v1, -60.0);
    EXPECT_EQ(s.v2, 60.0);
    EXPECT_EQ(s.m1, 5);
    EXPECT_EQ(s.m2, 2);
    EXPECT_EQ(s.collided, 0);
    // Radii and restitution belong to the caller.
    EXPECT_EQ(s.r1, 99);
    EXPECT_EQ(s.e, 0.5);
}

TEST(SettersTest, ChangeParametersOnlyAndKeepTheLatch) {
    TSimState s = SetUpState(4, -3, 1, 1, 4);
    s.collided = 1;
    SetVelocity1(s, -2);
    SetVelocity2(s, 5);
    SetMass1(s, 5);
    SetMass2(s, 3);
    SetRestitution(s, 1);
    EXPECT_EQ(s.v1, -20.0);
    EXPECT_EQ(s.v2, 50.0);
    EXPECT_EQ(s.m1, 5);
    EXPECT_EQ(s.r1, 18);
    EXPECT_EQ(s.m2, 3);
    EXPECT_EQ(s.r2, 14);
    EXPECT_EQ(s.e, 0.25);
    EXPECT_EQ(s.x1, 200.0);
    EXPECT_EQ(s.collided, 1);
    StartMotion(s);
    EXPECT_EQ(s.dt, 0.033334);
}

// Each entry of the restitution box says the e its choice sets.
TEST(SettersTest, EachRestitutionEntrySaysTheCoefficientItSets) {
    const double written[] = {0.0, 0.25, 0.5, 0.75, 1.0};
    ASSERT_EQ(std::size(kRestitutionEntryTexts), std::size(written));
    for (int entry = 0; entry < kRestitutionEntries; ++entry) {
        const auto k = static_cast<std::size_t>(entry);
        SCOPED_TRACE(std::string(kRestitutionEntryTexts[k]));
        EXPECT_EQ(SetUpState(0, 0, 1, 1, entry).e, written[k]);
        // The entry is the number's decimal without its trailing zeros.
        const std::string full = std::to_string(written[k]);
        EXPECT_EQ(full.substr(0, kRestitutionEntryTexts[k].size()), kRestitutionEntryTexts[k]);
        EXPECT_EQ(full.find_first_not_of("0.", kRestitutionEntryTexts[k].size()), std::string::npos);
    }
}

TEST(StepTest, ZeroDtMovesNothingAndNothingFires) {
    // At the reset places no wall or collision can fire for any parameters.
    for (int sv1 = kVelocityMin; sv1 <= kVelocityMax; ++sv1) {
        for (int m = kMassMin; m <= kMassMax; ++m) {
            TSimState s = SetUpState(sv1, -sv1, m, m, 2);
            for (int i = 0; i < 1000; ++i) {
                Step(s);
            }
            EXPECT_EQ(s.x1, 200.0);
            EXPECT_EQ(s.x2, 370.0);
            EXPECT_EQ(s.v1, sv1 * 10.0);
            EXPECT_EQ(s.v2, -sv1 * 10.0);
            EXPECT_EQ(s.px1, 200);
            EXPECT_EQ(s.px2, 370);
            EXPECT_EQ(s.collided, 0);
        }
    }
}

TEST(StepTest, DefaultRunExchangesVelocitiesAtTheFirstTouch) {
    // Centres 170 apart close at 70 px per unit of time; the gap reaches the
    // 20 px of two radii at n = 150 / (70 x 0.033334) = 64.28, so at step 65.
    TSimState s = Started(4, -3, 1, 1, 4);
    for (int n = 1; n <= 64; ++n) {
        Step(s);
        ASSERT_EQ(s.v1, 40.0) << "step " << n;
        ASSERT_EQ(s.collided, 0);
    }
    Step(s);
    EXPECT_EQ(s.v1, -30.0);
    EXPECT_EQ(s.v2, 40.0);
    EXPECT_EQ(s.collided, 1);
    EXPECT_NEAR(s.x1, 200 + 40 * 65 * 0.033334, 1e-9);
    EXPECT_NEAR(s.x2, 370 - 30 * 65 * 0.033334, 1e-9);
    EXPECT_EQ(s.px1, 287); // 286.6684 rounded
    EXPECT_EQ(s.px2, 305); // 304.9987 rounded
}

TEST(StepTest, EqualMassesAtFullRestitutionAlwaysExchange) {
    const int cases[][3] = {{4, -3, 1}, {6, -6, 3}, {5, 2, 2}, {3, 0, 5}, {1, -1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sv1=" << c[0] << " sv2=" << c[1] << " m=" << c[2]);
        TSimState s = Started(c[0], c[1], c[2], c[2], 4);
        int guard = 0;
        while (s.collided == 0 && guard++ < 10000) {
            const double v1 = s.v1;
            const double v2 = s.v2;
            Step(s);
            if (s.collided == 1) {
                EXPECT_EQ(s.v1, v2);
                EXPECT_EQ(s.v2, v1);
            }
        }
        EXPECT_EQ(s.collided, 1);
    }
}

TEST(StepTest, MassesFiveAndThreeStickAtExactlySixPointTwoFive) {
    // Common velocity (5 x 10 + 3 x 0) / 8 = 6.25, exactly representable.
    TSimState s = Started(1, 0, 5, 3, 0);
    int steps = 0;
    while (s.collided == 0 && steps++ < 10000) {
        Step(s);
    }
    ASSERT_EQ(s.collided, 1);
    EXPECT_EQ(s.v1, 6.25);
    EXPECT_EQ(s.v2, 6.25);
}

TEST(StepTest, InelasticPairTravelsTogetherUntilAWallReappliesTheCollision) {
    TSimState s = Started(1, 0, 5, 3, 0);
    int steps = 0;
    while (s.collided == 0) {
        ASSERT_LT(steps++, 10000) << "no collision in 10,000 steps";
        Step(s);
    }
    const double x1AtCollision = s.x1;
    const double gap = s.x2 - s.x1;
    // Together at 6.25: the latch holds, nothing changes until ball 2 reaches
    // the right wall.
    for (steps = 0;; ++steps) {
        ASSERT_LT(steps, 10000) << "ball 2 did not reach the right wall in 10,000 steps";
        Step(s);
        if (s.x2 + s.r2 >= kWallRight) {
            break;
        }
        ASSERT_EQ(s.v1, 6.25);
        ASSERT_EQ(s.v2, 6.25);
        ASSERT_EQ(s.collided, 1);
        ASSERT_NEAR(s.x2 - s.x1, gap, 1e-9);
    }
    EXPECT_GT(s.x1, x1AtCollision);
    // The step of the bounce: ball 2 is reversed (-6.25), which clears the
    // latch, and the touching balls collide again:
    // v1 = (5 x 6.25 + 3 x -6.25) / 8 = 1.5625 for both.
    EXPECT_EQ(s.collided, 1);
    EXPECT_EQ(s.v1, 1.5625);
    EXPECT_EQ(s.v2, 1.5625);
}

struct WallCase {
    const char* name;
    double x1;
    int r1;
    bool reversed;
};

TEST(StepTest, WallTestCountsExactTouchesAndIgnoresDirection) {
    const WallCase cases[] = {
        {"right wall reached exactly", 480.0, 10, true},
        {"right wall just short", std::nextafter(480.0, 0.0), 10, false},
        {"left wall reached exactly", 90.0, 10, true},
        {"left wall just short", std::nextafter(90.0, 1000.0), 10, false},
        {"heavy ball at the left wall", 98.0, 18, true},
        {"pushed into the right wall", 485.0, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // dt = 0 so the ball stays where it is put; ball 2 far from both.
        TSimState s = SetUpState(2, 0, 1, 1, 4);
        s.x1 = c.x1;
        s.r1 = c.r1;
        s.x2 = 300;
        Step(s);
        EXPECT_EQ(s.v1, c.reversed ? -20.0 : 20.0);
        // Still touching: reversed again in the next step, whatever the
        // direction it now moves in.
        Step(s);
        EXPECT_EQ(s.v1, 20.0);
    }
}

TEST(StepTest, WallBounceClearsTheLatchBeforeTheCollisionTest) {
    // Overlapping balls moving apart with the latch set do not collide...
    TSimState s = SetUpState(-2, 3, 1, 1, 4);
    s.x1 = 200;
    s.x2 = 210;
    s.collided = 1;
    Step(s);
    EXPECT_EQ(s.v1, -20.0);
    EXPECT_EQ(s.v2, 30.0);
    // ...but with the latch clear they do, though they move apart.
    s.collided = 0;
    Step(s);
    EXPECT_EQ(s.v1, 30.0);
    EXPECT_EQ(s.v2, -20.0);
    EXPECT_EQ(s.collided, 1);
    // A wall bounce of ball 1 in the same step clears the latch first:
    // reversed to 20 by the wall, ball 2 still at -20, exchanged again.
    s.x1 = 90;
    s.x2 = 100;
    s.v1 = -20;
    s.v2 = -20;
    Step(s);
    EXPECT_EQ(s.collided, 1);
    EXPECT_EQ(s.v1, -20.0);
    EXPECT_EQ(s.v2, 20.0);
}

TEST(StepTest, InelasticPairPressedAgainstAWallSettlesTowardsRest) {
    // Ball 1 (light) against the left wall, ball 2 (heavy) pressing on it at
    // e = 0: every step bounces ball 1, clears the latch and re-applies the
    // collision; the common velocity shrinks by (m2 - m1) / (m1 + m2).
    TSimState s = Started(0, 0, 1, 5, 0);
    s.x1 = 90;
    s.x2 = 90 + 10 + 18;
    s.v1 = -12;
    s.v2 = -12;
    double previous = 12;
    for (int i = 0; i < 60; ++i) {
        Step(s);
        ASSERT_EQ(s.collided, 1);
        ASSERT_EQ(s.v1, s.v2);
        ASSERT_LE(std::fabs(s.v1), previous);
        previous = std::fabs(s.v1);
    }
    EXPECT_LT(std::fabs(s.v1), 1e-3);
    // Ball 1 sinks into the wall by the sum of the geometric series of its
    // displacements, 12 x dt / (1 - 2/3); positions are never corrected.
    EXPECT_NEAR(s.x1, 90 - 36 * kRunningDt, 1e-9);
}

TEST(ArrowTipTest, RoundsHalvesToEven) {
    struct Case {
        double x, v;
        int tip;
    };
    const Case cases[] = {
        {200, 40, 240}, {370, -30, 340}, {200.5, 0, 200}, {201.5, 0, 202}, {100.25, 0.25, 100}, {100, -0.5, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArrowTip(c.x, c.v, 10), c.tip) << c.x << " " << c.v;
    }
}

TEST(AdvanceFrameTest, SetsTipsFromUnroundedPositions) {
    TSimState s = Started(4, -3, 1, 1, 4);
    AdvanceFrame(s);
    // x1 = 200 + 40 x 0.033334 = 201.33336, tip = round(241.33336) = 241.
    EXPECT_EQ(s.px1, 201);
    EXPECT_EQ(s.tip1, 241);
    // x2 = 370 - 0.99999 + ... = 369.00002, tip = round(339.00002) = 339.
    EXPECT_EQ(s.px2, 369);
    EXPECT_EQ(s.tip2, 339);
}

// Every parameter set the controls allow, run for a few thousand steps:
// nothing becomes NaN or infinite, balls stay near the track, and every
// applied collision conserves momentum and scales the relative velocity by e.
TEST(StepSweepTest, AllParameterSetsStayFiniteAndConserveMomentum) {
    constexpr int kSteps = 2000;
    long collisions = 0;
    for (int sv1 = kVelocityMin; sv1 <= kVelocityMax; ++sv1)
        for (int sv2 = kVelocityMin; sv2 <= kVelocityMax; ++sv2)
            for (int sm1 = kMassMin; sm1 <= kMassMax; ++sm1)
                for (int sm2 = kMassMin; sm2 <= kMassMax; ++sm2)
                    for (int entry = 0; entry < kRestitutionEntries; ++entry) {
                        TSimState s = Started(sv1, sv2, sm1, sm2, entry);
                        for (int i = 0; i < kSteps; ++i) {
                            const double v1 = s.v1;
                            const double v2 = s.v2;
                            const int before = s.collided;
                            Step(s);
                            ASSERT_TRUE(std::isfinite(s.x1) && std::isfinite(s.x2) && std::isfinite(s.v1) &&
                                        std::isfinite(s.v2));
                            ASSERT_GT(s.x1, kWallLeft - 20.0);
                            ASSERT_LT(s.x2, kWallRight + 20.0);
                            const auto touches = [](double x, int r) {
                                return x + r >= kWallRight || x - r <= kWallLeft;
                            };
                            const bool wall1 = touches(s.x1, s.r1);
                            const bool wall2 = touches(s.x2, s.r2);
                            const bool touching = std::fabs(s.x1 - s.x2) <= s.r1 + s.r2;
                            if (touching && (before == 0 || wall1 || wall2)) {
                                ASSERT_EQ(s.collided, 1);
                                // Velocities going into the collision: those
                                // before the step, reversed by any wall.
                                const double u1 = wall1 ? -v1 : v1;
                                const double u2 = wall2 ? -v2 : v2;
                                const double scale = 1 + std::fabs(u1) * sm1 + std::fabs(u2) * sm2;
                                ASSERT_NEAR(sm1 * s.v1 + sm2 * s.v2, sm1 * u1 + sm2 * u2, 1e-13 * scale)
                                    << sv1 << " " << sv2 << " " << sm1 << " " << sm2 << " " << entry << " step " << i;
                                ASSERT_NEAR(s.v2 - s.v1, s.e * (u1 - u2), 1e-13 * scale);
                                ++collisions;
                            }
                        }
                    }
    // More collisions than parameter sets: 13 x 13 x 5 x 5 x 5 = 21,125.
    constexpr long kSets = static_cast<long>(kVelocityMax - kVelocityMin + 1) * (kVelocityMax - kVelocityMin + 1) *
                           (kMassMax - kMassMin + 1) * (kMassMax - kMassMin + 1) * kRestitutionEntries;
    static_assert(kSets == 21125);
    EXPECT_GT(collisions, kSets);
}

} // namespace
} // namespace kulomir

namespace kulomir {
namespace {

TEST(StepEventsTest, ReportsWhatTheStepMetInOrder) {
    // The default run: nothing until step 65, then the collision alone.
    TSimState s = Started(4, -3, 1, 1, 4);
    StepEvents events;
    for (int n = 1; n < 65; ++n) {
        Step(s, &events);
        ASSERT_EQ(events.count, 0);
    }
    Step(s, &events);
    ASSERT_EQ(events.count, 1);
    EXPECT_EQ(events.items[0].kind, StepEventKind::Collision);
    EXPECT_EQ(events.items[0].v1Before, 40.0);
    EXPECT_EQ(events.items[0].v2Before, -30.0);
    EXPECT_EQ(events.items[0].v1After, -30.0);
    EXPECT_EQ(events.items[0].v2After, 40.0);

    // Ball 1 at the left wall, ball 2 at the right one, touching nothing
    // else: two wall events, ball 1's first.
    TSimState w = SetUpState(-2, 3, 1, 1, 4);
    w.x1 = 90;
    w.x2 = 480;
    Step(w, &events);
    ASSERT_EQ(events.count, 2);
    EXPECT_EQ(events.items[0].kind, StepEventKind::Wall1Left);
    EXPECT_EQ(events.items[0].v1Before, -20.0);
    EXPECT_EQ(events.items[0].v1After, 20.0);
    EXPECT_EQ(events.items[1].kind, StepEventKind::Wall2Right);
    EXPECT_EQ(events.items[1].v1Before, 20.0);
    EXPECT_EQ(events.items[1].v2Before, 30.0);
    EXPECT_EQ(events.items[1].v2After, -30.0);

    // A wall bounce of ball 2 and the collision it re-enables, in that order,
    // each with the velocities around itself.
    TSimState c = SetUpState(2, 2, 1, 1, 4);
    c.x1 = 460;
    c.x2 = 480;
    c.collided = 1;
    Step(c, &events);
    ASSERT_EQ(events.count, 2);
    EXPECT_EQ(events.items[0].kind, StepEventKind::Wall2Right);
    EXPECT_EQ(events.items[1].kind, StepEventKind::Collision);
    EXPECT_EQ(events.items[1].v1Before, 20.0);
    EXPECT_EQ(events.items[1].v2Before, -20.0);
    EXPECT_EQ(events.items[1].v1After, -20.0);
    EXPECT_EQ(events.items[1].v2After, 20.0);
}

} // namespace
} // namespace kulomir

namespace kulomir {
namespace {

// "Bez ścian": nothing but the collision changes a velocity, so the
// system's momentum is untouched between collisions and kept, up to the
// last bits, by each; the balls pass the walls' places. A sweep over every
// parameter set.
TEST(NoWallsTest, TheSystemsMomentumStaysLevelForTheWholeRun) {
    const StepOptions noWalls{false};
    long collisions = 0;
    long passedWalls = 0;
    for (int sv1 = kVelocityMin; sv1 <= kVelocityMax; sv1 += 2)
        for (int sv2 = kVelocityMin; sv2 <= kVelocityMax; sv2 += 3)
            for (int sm1 = kMassMin; sm1 <= kMassMax; sm1 += 2)
                for (int sm2 = kMassMin; sm2 <= kMassMax; sm2 += 2)
                    for (int entry = 0; entry < kRestitutionEntries; ++entry) {
                        SCOPED_TRACE(::testing::Message()
                                     << sv1 << " " << sv2 << " " << sm1 << " " << sm2 << " " << entry);
                        TSimState s = Started(sv1, sv2, sm1, sm2, entry);
                        const double p0 = sm1 * s.v1 + sm2 * s.v2;
                        const double scale = 1 + std::fabs(sm1 * s.v1) + std::fabs(sm2 * s.v2);
                        bool passed = false;
                        StepEvents events;
                        for (int i = 0; i < 1500; ++i) {
                            const double u1 = s.v1;
                            const double u2 = s.v2;
                            Step(s, &events, noWalls);
                            passed = passed || s.x1 - s.r1 < kWallLeft || s.x2 + s.r2 > kWallRight;
                            if (events.count == 0) {
                                // Untouched, to the bit.
                                ASSERT_EQ(s.v1, u1) << "step " << i;
                                ASSERT_EQ(s.v2, u2) << "step " << i;
                                continue;
                            }
                            ASSERT_EQ(events.count, 1) << "step " << i;
                            ASSERT_EQ(events.items[0].kind, StepEventKind::Collision) << "step " << i;
                            ASSERT_NEAR(sm1 * s.v1 + sm2 * s.v2, sm1 * u1 + sm2 * u2, 1e-13 * scale);
                            ++collisions;
                        }
                        EXPECT_NEAR(sm1 * s.v1 + sm2 * s.v2, p0, 1e-13 * scale);
                        passedWalls += passed;
                    }
    EXPECT_GT(collisions, 100);
    EXPECT_GT(passedWalls, 100);
}

// With walls (the default) the step is the step of the program; without
// them, the same run until the first ball reaches a wall.
TEST(NoWallsTest, WithWallsTheStepIsUnchangedWithoutThemOnlyTheWallsGo) {
    TSimState plain = Started(4, -3, 1, 1, 4);
    TSimState walls = plain;
    TSimState none = plain;
    StepEvents events;
    for (int i = 1; i <= 400; ++i) {
        Step(plain);
        Step(walls, &events, StepOptions{});
        ASSERT_EQ(std::memcmp(&plain, &walls, sizeof plain), 0) << "step " << i;
        Step(none, nullptr, StepOptions{false});
        if (i < 197) { // ball 2 reaches the right wall in step 197
            ASSERT_EQ(std::memcmp(&plain, &none, sizeof plain), 0) << "step " << i;
        }
    }
    EXPECT_LT(walls.x2, kWallRight);
    EXPECT_EQ(none.v2, 40.0);
    EXPECT_GT(none.x2, kWallRight);
}

TEST(NoWallsTest, BothBallsLeftThePictureWhenNoPixelOfEitherIsInIt) {
    // A ball of radius 10 drawn with a pen two pixels wide covers px - 11 to
    // px + 11: gone on the left from px = -12, on the right from px = 581.
    const struct {
        int px1, px2;
        bool left;
    } cases[] = {
        {-12, 581, true}, {-11, 581, false}, {-12, 580, false}, {-500, 2000, true},
        {600, 700, true}, {-30, -20, true},  {200, 370, false}, {-12, 300, false},
    };
    for (const auto& c : cases) {
        TSimState s = SetUpState(0, 0, 1, 1, 4);
        s.px1 = c.px1;
        s.px2 = c.px2;
        EXPECT_EQ(BothBallsLeftPicture(s), c.left) << c.px1 << " " << c.px2;
    }
    // A heavier ball is larger: radius 18 is gone only from px = -20.
    TSimState heavy = SetUpState(0, 0, 5, 1, 4);
    heavy.px1 = -19;
    heavy.px2 = 600;
    EXPECT_FALSE(BothBallsLeftPicture(heavy));
    heavy.px1 = -20;
    EXPECT_TRUE(BothBallsLeftPicture(heavy));
}

} // namespace
} // namespace kulomir
