// The knocks of "Dźwięk": their numbers worked out by hand for the default
// run's collision and wall bounce, louder with |Δp| and duller with a
// smaller e; in the windows' model one knock for each tick that met an
// event, none while the sound is off, and the time line's cursor knocking
// at the events it reaches.
#include "core/knock.h"
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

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

// The sound of a knock at 48 kHz, as the desktop plays it.
constexpr int kRate = 48000;

// How bright a sound is: the power of its sample-to-sample differences
// over its own power (0 for a constant, 4 at the highest frequency).
double Brightness(const std::vector<float>& s) {
    double diff = 0.0, power = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        diff += (s[i] - s[i - 1]) * double(s[i] - s[i - 1]);
        power += s[i] * double(s[i]);
    }
    return diff / power;
}

double Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double peak = 0.0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::fabs(double(s[i])));
    return peak;
}

TEST(KnockSamplesTest, TheFirstSampleAndTheFallWorkedOutByHand) {
    // Corner at a quarter of the rate: cos w0 = 0, sin w0 = 1, so the
    // biquad's b0 / a0 = 0.5 / (1 + 1 / (2 x 10^(1/20))) = 0.3458711. The
    // noise's first value: (1664525 + 1013904223) / 2^31 - 1 = -0.5270889;
    // the tone's sin 0 = 0.
    const Knock k{1.0, kRate / 4.0, 0.1, 700.0, false};
    const std::vector<float> s = KnockSamples(k, kRate);
    ASSERT_EQ(s.size(), 4800u); // 0.1 s
    EXPECT_NEAR(s[0], 0.3458711 * -0.5270889, 1e-6);
    // It falls by 60 dB over its 0.1 s: divided by that fall, 1000^(-t/0.1 s),
    // it is as loud at its end as at its start (the noise through the
    // filter, and half a tone, under 2), neither dying away sooner nor later.
    const auto unfallen = [&s](std::size_t from, std::size_t to) {
        double peak = 0.0;
        for (std::size_t i = from; i < to; ++i)
            peak = std::max(peak, std::fabs(double(s[i])) * std::pow(1000.0, double(i) / 4800.0));
        return peak;
    };
    for (const std::size_t from : {0u, 2400u, 4320u}) {
        SCOPED_TRACE(from);
        EXPECT_GT(unfallen(from, from + 480), 0.4);
        EXPECT_LT(unfallen(from, from + 480), 2.0);
    }
}

TEST(KnockSamplesTest, LouderWithTheMomentumDullerWithASmallerEAWallLower) {
    const std::vector<float> quiet = KnockSamples(KnockOf(Collision(1, 0, 0, 1), 1, 1.0), kRate);
    const std::vector<float> loud = KnockSamples(KnockOf(Collision(6, -6, -6, 6), 1, 1.0), kRate);
    EXPECT_GT(Peak(loud, 0, 480), 2.0 * Peak(quiet, 0, 480));
    // The same |Δp| at e = 0 and e = 1: the first shorter and duller.
    const std::vector<float> dull = KnockSamples(KnockOf(Collision(4, -3, 0.5, 0.5), 1, 0.0), kRate);
    const std::vector<float> sharp = KnockSamples(KnockOf(Collision(4, -3, 0.5, 0.5), 1, 1.0), kRate);
    EXPECT_LT(dull.size(), sharp.size());
    EXPECT_LT(Brightness(dull), 0.5 * Brightness(sharp));
    EXPECT_EQ(KnockSamples(KnockOf(Collision(4, -3, 0.5, 0.5), 1, 1.0), kRate), sharp) << "the same every time";
    // Never beyond full scale, even at the loudest.
    EventRow wall;
    wall.kind = StepEventKind::Wall2Right;
    wall.wallDeltaP = -60.0;
    const std::vector<float> loudestWall = KnockSamples(KnockOf(wall, 5, 1.0), kRate);
    EXPECT_LE(Peak(loudestWall, 0, loudestWall.size()), 1.0);
    EXPECT_NE(loudestWall, KnockSamples(KnockOf(Collision(6, -6, -6, 6), 5, 1.0), kRate));
    EXPECT_TRUE(KnockSamples(Knock{}, kRate).empty());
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

TEST(KnockTest, WithoutASoundOutputTheStatusSaysSoUntilItsNextChange) {
    MainWindowModel m;
    m.FormCreate();
    const TextId startUp = m.View().status;
    m.SoundUnavailable(); // the sound off: nothing to say
    EXPECT_EQ(m.View().status, startUp);
    m.dzwiek1Click(true);
    m.SoundUnavailable();
    EXPECT_EQ(m.View().status, TextId::StatusNoSound);
    m.Start1Click();
    EXPECT_EQ(m.View().status, TextId::StatusRunning);
    for (int i = 0; i < 70; ++i)
        m.Timer1Timer();
    EXPECT_GT(m.View().knockSerial, 0) << "the knocks still given";
}

} // namespace
} // namespace kulomir
