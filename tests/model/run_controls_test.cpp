// What Pomiary's run controls do: the timer's interval of each tempo and
// what Krok does in each state of the run.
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

} // namespace
} // namespace kulomir
