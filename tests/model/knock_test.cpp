// The knocks of "Dźwięk": their numbers worked out by hand for the default
// run's collision and wall bounce, louder with |Δp| and duller with a
// smaller e; in the windows' model one knock for each tick that met an
// event, none while the sound is off, and the time line's cursor knocking
// at the events it reaches.
#include "core/knock.h"
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kulomir {
namespace {

EventRow Collision(double v1Before, double v2Before, double v1After, double v2After) {
    EventRow row;
    row.kind = StepEventKind::Collision;
    row.v1Before = v1Before;
    row.v2Before = v2Before;
    row.v1After = v1After;
    row.v2After = v2After;
    return row;
}

TEST(KnockTest, TheDefaultRunsKnocksByHand) {
    // The collision: ball 1 (m1 = 1) from 4 to -3 passes |Δp| = 7 of the
    // loudest 60; e = 1: the brightest, 300 Hz four octaves up, 120 ms.
    const Knock collision = KnockOf(Collision(4, -3, -3, 4), 1, 1.0);
    EXPECT_NEAR(collision.gain, 0.08 + 0.92 * std::sqrt(7.0 / 60.0), 1e-12);
    EXPECT_DOUBLE_EQ(collision.cutoffHz, 4800.0);
    EXPECT_DOUBLE_EQ(collision.decayS, 0.12);
    EXPECT_FALSE(collision.wall);
    // Ball 2 at 4 turned back by the right wall: a push of -8.
    EventRow wall;
    wall.kind = StepEventKind::Wall2Right;
    wall.hasWallDeltaP = true;
    wall.wallDeltaP = -8.0;
    const Knock bounce = KnockOf(wall, 1, 1.0);
    EXPECT_NEAR(bounce.gain, 0.08 + 0.92 * std::sqrt(8.0 / 60.0), 1e-12);
    EXPECT_TRUE(bounce.wall);
    EXPECT_LT(bounce.toneHz, collision.toneHz);
    // The loudest push the controls allow is full scale, a push of none the
    // quietest knock.
    wall.wallDeltaP = -60.0;
    EXPECT_DOUBLE_EQ(KnockOf(wall, 5, 1.0).gain, 1.0);
    EXPECT_DOUBLE_EQ(KnockOf(Collision(1, 1, 1, 1), 1, 1.0).gain, 0.08);
}

TEST(KnockTest, LouderWithTheMomentumPassedDullerWithASmallerE) {
    // The same approach, 4 and -3 with m1 = 2, m2 = 1, at each e: the
    // momentum passed grows with e (1 + e) m1 m2 / (m1 + m2) x 7.
    double lastGain = 0.0, lastCutoff = 0.0, lastDecay = 0.0;
    for (const double e : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        SCOPED_TRACE(e);
        const double dp = (1 + e) * 2.0 / 3.0 * 7.0;
        const double v1After = 4 - dp / 2;
        const Knock k = KnockOf(Collision(4, -3, v1After, -3 + dp), 2, e);
        EXPECT_NEAR(EventDeltaP(Collision(4, -3, v1After, -3 + dp), 2), dp, 1e-12);
        EXPECT_GT(k.gain, lastGain);
        EXPECT_GT(k.cutoffHz, lastCutoff);
        EXPECT_GT(k.decayS, lastDecay);
        lastGain = k.gain, lastCutoff = k.cutoffHz, lastDecay = k.decayS;
    }
}

// Runs the animation `ticks` ticks, with the frames on which a knock came.
std::set<long long> KnockedFrames(MainWindowModel& m, int ticks) {
    std::set<long long> frames;
    for (int i = 0; i < ticks && m.View().timerEnabled; ++i) {
        const long long serial = m.View().knockSerial;
        m.Timer1Timer();
        if (m.View().knockSerial != serial) {
            EXPECT_EQ(m.View().knockSerial, serial + 1) << "one knock a tick";
            frames.insert(m.CursorFrame());
        }
    }
    return frames;
}

TEST(KnockTest, AKnockForEachTickWithAnEventOnlyWhileTheSoundIsOn) {
    MainWindowModel m;
    m.FormCreate({6, 5, 1, 5, 0}); // e = 0 settling against a wall: an event nearly every tick
    EXPECT_FALSE(m.Pomiary().sound);
    m.Start1Click();
    EXPECT_TRUE(KnockedFrames(m, 600).empty());
    ASSERT_GT(m.EventCount(), 20u);

    m.dzwiek1Click(true);
    EXPECT_TRUE(m.Pomiary().sound);
    m.Wyczysc1Click();
    m.Start1Click();
    const std::set<long long> knocked = KnockedFrames(m, 600);
    std::set<long long> eventFrames;
    for (std::size_t i = 0; i < m.EventCount(); ++i)
        eventFrames.insert(m.Record().RowFrame(i));
    EXPECT_EQ(knocked, eventFrames);

    // The cursor: back to Start, then frame by frame on through the first
    // event, which knocks as it is reached, and only then.
    m.Stop11Click();
    m.poczatek1Click();
    const long long first = m.Record().RowFrame(0);
    long long serial = m.View().knockSerial;
    for (long long frame = 1; frame <= first; ++frame) {
        m.klatkaDalej1Click();
        EXPECT_EQ(m.View().knockSerial - serial, frame == first ? 1 : 0) << frame;
        serial = m.View().knockSerial;
    }
    EXPECT_TRUE(m.View().knock.wall); // ball 2 from the right wall first
}

} // namespace
} // namespace kulomir
