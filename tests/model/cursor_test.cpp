// The time line's cursor in the windows' model: where each key lands around
// the default run's events, the frames it shows bit for bit as the run had
// them, Krok and Start going on from it without writing the record twice,
// what "Pomiary" says of a moment in the past, and Clear ending it all.
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kulomir {
namespace {

constexpr ControlPositions kDefaults{};

// The bare step's run from the window's set-up: start-up's frame (dt still
// 0), Start, then every frame up to `frames`, with what each step met.
struct Reference {
    std::vector<TSimState> states;
    std::vector<StepEvents> events;
};

Reference ReferenceRun(const ControlPositions& p, bool walls, long long frames) {
    StepOptions options;
    options.walls = walls;
    Reference r;
    TSimState s = SetUpState(p.suwakv1, p.suwakv2, p.suwakm1, p.suwakm2, p.cbox1);
    AdvanceFrame(s, nullptr, options);
    StartMotion(s);
    r.states.push_back(s);
    r.events.push_back(StepEvents{});
    for (long long k = 1; k <= frames; ++k) {
        StepEvents met;
        AdvanceFrame(s, &met, options);
        r.states.push_back(s);
        r.events.push_back(met);
    }
    return r;
}

// A model set up with `p`, started and ticked `frames` times, then stopped.
void RunAndStop(MainWindowModel& m, const ControlPositions& p, long long frames, bool walls = true) {
    m.FormCreate(p);
    m.bezScian1Click(!walls);
    m.Start1Click();
    for (long long k = 0; k < frames; ++k)
        m.Timer1Timer();
    m.Stop11Click();
}

bool SameState(const TSimState& a, const TSimState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The default run (v1 4, v2 -3, m 1 and 1, e 1): the balls close 150 px at
// 2.33338 px a tick and touch at tick 65 (64.28 ticks); ball 2 then meets
// the right wall at tick 197 and ball 1 the left one at tick 262 (the wall's
// push test in window_model_test.cpp works them out). 300 frames, no other
// event among them.
constexpr long long kLatest = 300;

enum class Key { Left, Right, PageUp, PageDown, Home, End, Slider, Row };

struct Landing {
    long long from;
    Key key;
    int argument; // the slider's frame, the row
    long long to;
};

constexpr Landing kLandings[] = {
    // PageDown: just before the next event, then just after it.
    {0, Key::PageDown, 0, 64},
    {64, Key::PageDown, 0, 65},
    {65, Key::PageDown, 0, 196},
    {100, Key::PageDown, 0, 196},
    {196, Key::PageDown, 0, 197},
    {197, Key::PageDown, 0, 261},
    {261, Key::PageDown, 0, 262},
    {262, Key::PageDown, 0, kLatest}, // no later event
    {kLatest, Key::PageDown, 0, kLatest},
    // PageUp: just before the previous event, one at the cursor's own frame
    // included; frame 0 when none is earlier.
    {kLatest, Key::PageUp, 0, 261},
    {262, Key::PageUp, 0, 261},
    {261, Key::PageUp, 0, 196},
    {197, Key::PageUp, 0, 196},
    {196, Key::PageUp, 0, 64},
    {65, Key::PageUp, 0, 64},
    {64, Key::PageUp, 0, 0},
    {0, Key::PageUp, 0, 0},
    // One frame either way; at the latest, Right is Krok: a new frame.
    {100, Key::Left, 0, 99},
    {1, Key::Left, 0, 0},
    {0, Key::Left, 0, 0},
    {64, Key::Right, 0, 65},
    {kLatest - 1, Key::Right, 0, kLatest},
    {kLatest, Key::Right, 0, kLatest + 1},
    // The ends, the slider held to them, and the events table's rows.
    {100, Key::Home, 0, 0},
    {100, Key::End, 0, kLatest},
    {100, Key::Slider, 150, 150},
    {100, Key::Slider, 5000, kLatest},
    {100, Key::Slider, -5, 0},
    {0, Key::Row, 0, 65},
    {0, Key::Row, 1, 197},
    {kLatest, Key::Row, 2, 262},
    {100, Key::Row, 3, 100}, // no such row
    {100, Key::Row, -1, 100},
};

void Press(MainWindowModel& m, Key key, int argument) {
    switch (key) {
    case Key::Left:
        return m.Do(Command::klatkaWstecz1Click);
    case Key::Right:
        return m.Do(Command::klatkaDalej1Click);
    case Key::PageUp:
        return m.Do(Command::zdarzenieWstecz1Click);
    case Key::PageDown:
        return m.Do(Command::zdarzenieDalej1Click);
    case Key::Home:
        return m.Do(Command::poczatek1Click);
    case Key::End:
        return m.Do(Command::koniecCzasu1Click);
    case Key::Slider:
        return m.Do(Command::czas1Change, argument);
    case Key::Row:
        return m.Do(Command::wiersz1Click, argument);
    }
}

TEST(CursorTest, TheKeysLandAroundTheDefaultRunsEvents) {
    const Reference ref = ReferenceRun(kDefaults, true, kLatest + 1);
    MainWindowModel m;
    RunAndStop(m, kDefaults, kLatest);
    ASSERT_EQ(m.EventCount(), 3u);
    ASSERT_EQ(m.Record().RowFrame(0), 65);
    ASSERT_EQ(m.Record().RowFrame(1), 197);
    ASSERT_EQ(m.Record().RowFrame(2), 262);
    for (const Landing& c : kLandings) {
        SCOPED_TRACE("from " + std::to_string(c.from) + ", key " + std::to_string(static_cast<int>(c.key)) + "(" +
                     std::to_string(c.argument) + ")");
        MainWindowModel fresh;
        RunAndStop(fresh, kDefaults, kLatest);
        fresh.czas1Change(static_cast<int>(c.from));
        ASSERT_EQ(fresh.CursorFrame(), c.from);
        Press(fresh, c.key, c.argument);
        EXPECT_EQ(fresh.CursorFrame(), c.to);
        EXPECT_EQ(fresh.Pomiary().cursorFrame, c.to);
        EXPECT_TRUE(SameState(fresh.State(), ref.states[static_cast<std::size_t>(c.to)]));
        EXPECT_EQ(fresh.LastEvents().count, ref.events[static_cast<std::size_t>(c.to)].count);
        EXPECT_EQ(fresh.EventCount(), 3u);
    }
}

// After the stop at the collision: PageUp shows the frame before it, Right
// the collision's frame again, and it is the one the run stopped on.
TEST(CursorTest, AfterTheStopAtACollisionPageUpThenRightShowItAgain) {
    MainWindowModel m;
    m.FormCreate();
    m.zatrzymaj1Click(true);
    m.Start1Click();
    while (m.View().timerEnabled)
        m.Timer1Timer();
    ASSERT_EQ(m.CursorFrame(), 65);
    const TSimState atStop = m.State();
    m.zdarzenieWstecz1Click();
    EXPECT_EQ(m.CursorFrame(), 64);
    EXPECT_EQ(m.LastEvents().count, 0);
    m.klatkaDalej1Click();
    EXPECT_EQ(m.CursorFrame(), 65);
    EXPECT_TRUE(SameState(m.State(), atStop));
    EXPECT_EQ(m.EventCount(), 1u);
    EXPECT_EQ(m.Pomiary().latestFrame, 65);
}

// Random moves of the cursor with every key, for runs with walls, with e 0,
// with unequal masses and without walls: the state shown is always the
// run's at the cursor's frame, with what that frame's step met.
TEST(CursorTest, EveryFrameShownIsTheRunsBitForBit) {
    struct RunCase {
        ControlPositions p;
        bool walls;
    };
    const RunCase kRuns[] = {{{4, -3, 1, 1, 4}, true},
                             {{4, -3, 1, 1, 0}, true},
                             {{6, -2, 5, 2, 1}, true},
                             {{4, -6, 1, 5, 4}, true},
                             {{3, -5, 2, 3, 2}, false}};
    constexpr long long kFrames = 2000;
    std::mt19937 random(7);
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(std::to_string(c.p.suwakv1) + " " + std::to_string(c.p.suwakv2) + " " +
                     std::to_string(c.p.suwakm1) + " " + std::to_string(c.p.suwakm2) + " " + std::to_string(c.p.cbox1) +
                     (c.walls ? "" : " no walls"));
        const Reference ref = ReferenceRun(c.p, c.walls, kFrames + 400);
        MainWindowModel m;
        RunAndStop(m, c.p, kFrames, c.walls);
        for (int move = 0; move < 400; ++move) {
            const Key key = static_cast<Key>(random() % 8);
            const int argument = key == Key::Slider ? static_cast<int>(random() % (kFrames + 1))
                                                    : static_cast<int>(random() % (m.EventCount() + 1));
            Press(m, key, argument);
            const auto k = static_cast<std::size_t>(m.CursorFrame());
            ASSERT_LE(k, ref.states.size() - 1);
            ASSERT_TRUE(SameState(m.State(), ref.states[k])) << "frame " << k;
            ASSERT_EQ(m.LastEvents().count, ref.events[k].count) << "frame " << k;
        }
    }
}

// Krok and Start from the cursor make the frames the run had, and the
// record keeps each row once; the stop at a collision holds on those ticks.
TEST(CursorTest, KrokAndStartGoOnFromTheCursorWithoutWritingRowsTwice) {
    const Reference ref = ReferenceRun(kDefaults, true, 450);
    MainWindowModel straight;
    RunAndStop(straight, kDefaults, 450);
    MainWindowModel m;
    RunAndStop(m, kDefaults, kLatest);
    m.czas1Change(50);
    for (long long k = 51; k <= 60; ++k) {
        m.Krok1Click();
        ASSERT_EQ(m.CursorFrame(), k);
        ASSERT_TRUE(SameState(m.State(), ref.states[static_cast<std::size_t>(k)])) << k;
    }
    EXPECT_EQ(m.Record().Frame(), kLatest);
    EXPECT_EQ(m.EventCount(), 3u);
    // Start runs through the collision at 65 without stopping (the stop is
    // off), past the latest frame, and on.
    m.Start1Click();
    EXPECT_FALSE(m.Pomiary().timeLineEnabled);
    m.czas1Change(10); // ignored while the timer runs
    EXPECT_EQ(m.CursorFrame(), 60);
    while (m.CursorFrame() < 450)
        m.Timer1Timer();
    m.Stop11Click();
    EXPECT_TRUE(SameState(m.State(), ref.states[450]));
    EXPECT_EQ(m.Record().Frame(), 450);
    EXPECT_EQ(m.Pomiary().latestFrame, 450);
    ASSERT_EQ(m.EventCount(), straight.EventCount());
    for (std::size_t i = 0; i < m.EventCount(); ++i)
        EXPECT_EQ(m.EventCells(i), straight.EventCells(i)) << "row " << i;
    // From the start again with the stop at a collision on: the replayed
    // tick 65 stops the timer, and the record is as it was.
    m.zatrzymaj1Click(true);
    m.poczatek1Click();
    m.Start1Click();
    while (m.View().timerEnabled)
        m.Timer1Timer();
    EXPECT_EQ(m.CursorFrame(), 65);
    EXPECT_EQ(m.Record().Frame(), 450);
    EXPECT_EQ(m.EventCount(), straight.EventCount());
}

// Behind the latest frame the picture, its description and the bars are
// those the run showed at the cursor's frame; the wall's push is the last
// bounce at or before it; "Pomiary" says which moment it is, and the table's
// row of the cursor is the last met at or before it.
TEST(CursorTest, ThePictureAndPomiaryShowTheCursorsMoment) {
    struct Moment {
        long long frame;
        long long wallPushFrame; // 0: none shown
        long long currentRow;
        const char* pastText;
    };
    const Moment kMoments[] = {
        {0, 0, -1, "Chwila z\u00a0przeszłości: t\u00a0=\u00a00,000\u00a0j.t., takt\u00a00 z\u00a0300"},
        {64, 0, -1, "Chwila z\u00a0przeszłości: t\u00a0=\u00a02,133\u00a0j.t., takt\u00a064 z\u00a0300"},
        {65, 0, 0, "Chwila z\u00a0przeszłości: t\u00a0=\u00a02,167\u00a0j.t., takt\u00a065 z\u00a0300"},
        {197, 197, 1, "Chwila z\u00a0przeszłości: t\u00a0=\u00a06,567\u00a0j.t., takt\u00a0197 z\u00a0300"},
        {261, 197, 1, "Chwila z\u00a0przeszłości: t\u00a0=\u00a08,700\u00a0j.t., takt\u00a0261 z\u00a0300"},
        {262, 262, 2, "Chwila z\u00a0przeszłości: t\u00a0=\u00a08,734\u00a0j.t., takt\u00a0262 z\u00a0300"},
        {kLatest, 262, 2, ""},
    };
    MainWindowModel m;
    RunAndStop(m, kDefaults, kLatest);
    for (const Moment& c : kMoments) {
        SCOPED_TRACE(c.frame);
        // The same run stepped straight to that frame shows it as it was.
        MainWindowModel then;
        RunAndStop(then, kDefaults, c.frame);
        const long long serial = m.View().frameSerial;
        m.czas1Change(static_cast<int>(c.frame));
        EXPECT_GT(m.View().frameSerial, serial);
        EXPECT_EQ(m.FrameCalls(), then.FrameCalls());
        EXPECT_EQ(m.View().pictureDescription, then.View().pictureDescription);
        const PomiaryView v = m.Pomiary();
        EXPECT_EQ(v.bars, then.Pomiary().bars);
        EXPECT_EQ(v.wallPush.shown, c.wallPushFrame != 0);
        if (c.wallPushFrame != 0) {
            EXPECT_EQ(v.wallPush.frame, c.wallPushFrame);
            EXPECT_EQ(v.wallPush.text, c.wallPushFrame == 197 ? "ściana: Δp = -8,00" : "ściana: Δp = 6,00");
        }
        EXPECT_EQ(v.cursorFrame, c.frame);
        EXPECT_EQ(v.latestFrame, kLatest);
        EXPECT_TRUE(v.timeLineEnabled);
        EXPECT_EQ(v.pastText, c.pastText);
        EXPECT_EQ(v.currentRow, c.currentRow);
        EXPECT_EQ(v.eventCount, 3);
    }
}

// Without a run (start-up, Set-up) and while the timer runs the cursor
// stays where it is and the slider is not usable; Clear ends the time line
// with the run, and the next Start begins a new one at its own frame 0.
TEST(CursorTest, ClearEndsTheTimeLine) {
    MainWindowModel m;
    m.FormCreate();
    EXPECT_FALSE(m.Pomiary().timeLineEnabled);
    m.klatkaDalej1Click(); // in Set-up: nothing, not Krok
    m.zdarzenieDalej1Click();
    EXPECT_EQ(m.Record().Frame(), 0);
    EXPECT_EQ(m.State().dt, 0.0);
    EXPECT_EQ(m.Phase(), RunPhase::SetUp);

    RunAndStop(m, kDefaults, kLatest);
    m.czas1Change(100);
    m.Wyczysc1Click();
    const PomiaryView v = m.Pomiary();
    EXPECT_FALSE(m.Line().Begun());
    EXPECT_EQ(v.cursorFrame, 0);
    EXPECT_EQ(v.latestFrame, 0);
    EXPECT_FALSE(v.timeLineEnabled);
    EXPECT_EQ(v.pastText, "");
    EXPECT_EQ(v.currentRow, -1);
    const long long serial = m.View().frameSerial;
    m.koniecCzasu1Click();
    m.klatkaWstecz1Click();
    m.czas1Change(50);
    EXPECT_EQ(m.View().frameSerial, serial);
    EXPECT_EQ(m.State().x1, 200.0);

    const Reference ref = ReferenceRun(kDefaults, true, 10);
    m.Start1Click();
    EXPECT_FALSE(m.Pomiary().timeLineEnabled);
    for (int k = 0; k < 10; ++k)
        m.Timer1Timer();
    m.Stop11Click();
    EXPECT_EQ(m.Pomiary().latestFrame, 10);
    m.poczatek1Click();
    EXPECT_TRUE(SameState(m.State(), ref.states[0]));
}

} // namespace
} // namespace kulomir
