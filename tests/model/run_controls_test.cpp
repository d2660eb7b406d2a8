// What Pomiary's run controls do: the timer's interval of each tempo, what
// Krok does in each state of the run, and where the time line's keys
// between events land.
#include "model/run_controls.h"

#include "core/sim_state.h"

#include <gtest/gtest.h>

namespace kulomir {
namespace {

TEST(RunControlTest, TempoIntervalsAndWhatKrokDoes) {
    EXPECT_EQ(TimerIntervalMs(Tempo::Full), 30);
    EXPECT_EQ(TimerIntervalMs(Tempo::Half), 60);
    EXPECT_EQ(TimerIntervalMs(Tempo::Quarter), 120);

    TSimState setUp = SetUpState(4, -3, 1, 1, 4);
    TSimState started = setUp;
    StartMotion(started);
    EXPECT_EQ(KrokFor(false, setUp), KrokAction::StartThenTick);
    EXPECT_EQ(KrokFor(false, started), KrokAction::Tick); // paused
    EXPECT_EQ(KrokFor(true, started), KrokAction::None);  // running
    EXPECT_EQ(KrokFor(true, setUp), KrokAction::None);    // Clear while the timer runs
}

// A record with events at frames 1, 5 (two: a wall bounce and the
// collision of one step) and 9, of a run whose latest frame is 12.
RunRecord RecordWithEventsAt1And5And9() {
    TSimState s = SetUpState(4, -3, 1, 1, 4);
    StartMotion(s);
    RunRecord record;
    record.Reset(s);
    const StepEvent wall{StepEventKind::Wall1Right, 40.0, -30.0, -40.0, -30.0};
    const StepEvent collision{StepEventKind::Collision, -40.0, -30.0, -30.0, -40.0};
    for (long long frame = 1; frame <= 12; ++frame) {
        StepEvents met;
        if (frame == 1 || frame == 5)
            met.items[met.count++] = wall;
        if (frame == 5 || frame == 9)
            met.items[met.count++] = collision;
        record.AfterFrame(s, met);
    }
    return record;
}

TEST(RunControlTest, PageUpAndPageDownLandBeforeAnEventThenAtIt) {
    const RunRecord record = RecordWithEventsAt1And5And9();
    ASSERT_EQ(record.RowCount(), 4u);
    struct Case {
        long long cursor, pageUp, pageDown;
    };
    constexpr Case kCases[] = {
        {0, 0, 1},                                     // the event at frame 1: frame 0 is the one before it
        {1, 0, 4},   {2, 0, 4}, {4, 0, 5},             // the two events of frame 5 are one landing
        {5, 4, 8},   {6, 4, 8}, {8, 4, 9}, {9, 8, 12}, // no event after 9: the latest frame
        {12, 8, 12},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(PreviousEventLanding(record, c.cursor), c.pageUp) << "from " << c.cursor;
        EXPECT_EQ(NextEventLanding(record, c.cursor, 12), c.pageDown) << "from " << c.cursor;
    }
}

} // namespace
} // namespace kulomir
