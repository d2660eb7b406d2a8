// The run kept as a time line: any frame had again is, bit for bit, the
// state the forward run had at that frame, with what its step met; and the
// checkpoints stay within their cap however long the run.
#include "core/time_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kulomir {
namespace {

// A run's parameters: the track bars, the restitution entry and "Bez ścian".
struct RunCase {
    int sv1, sv2, sm1, sm2, restitution;
    bool walls;
    long long frames;
};

std::string Name(const RunCase& c) {
    return "v " + std::to_string(c.sv1) + " " + std::to_string(c.sv2) + ", m " + std::to_string(c.sm1) + " " +
           std::to_string(c.sm2) + ", e entry " + std::to_string(c.restitution) + (c.walls ? "" : ", no walls");
}

// The default run (its collision at frame 65), e = 0 (the balls go on
// together), unequal masses and speeds, a ball flipped inside the right wall
// every tick from frame 6,338 (4, -6, 1, 5, e 1), slow balls, and runs
// without walls that leave the picture.
constexpr RunCase kRuns[] = {
    {4, -3, 1, 1, 4, true, 3000},  {4, -3, 1, 1, 0, true, 3000}, {6, -6, 5, 1, 2, true, 3000},
    {4, -6, 1, 5, 4, true, 6600},  {1, 0, 3, 2, 1, true, 3000},  {-2, 5, 2, 4, 3, true, 3000},
    {4, -3, 1, 1, 4, false, 1000}, {3, 1, 5, 2, 0, false, 1000}, {0, -6, 1, 5, 2, false, 1000},
};

// The forward run as the window makes it: start-up's frame (dt still 0),
// Start, then `frames` ticks; every state and what each step met.
struct ForwardRun {
    std::vector<TSimState> states;
    std::vector<StepEvents> events;
    StepOptions options;
};

ForwardRun RunForward(const RunCase& c) {
    ForwardRun run;
    run.options.walls = c.walls;
    TSimState s = SetUpState(c.sv1, c.sv2, c.sm1, c.sm2, c.restitution);
    AdvanceFrame(s, nullptr, run.options);
    StartMotion(s);
    run.states.push_back(s);
    run.events.push_back(StepEvents{});
    for (long long k = 1; k <= c.frames; ++k) {
        StepEvents met;
        AdvanceFrame(s, &met, run.options);
        run.states.push_back(s);
        run.events.push_back(met);
    }
    return run;
}

TimeLine LineOf(const ForwardRun& run, TimeLine line = TimeLine()) {
    line.Begin(run.states[0], run.options);
    for (std::size_t k = 1; k < run.states.size(); ++k)
        line.Append(run.states[k], run.events[k]);
    return line;
}

void ExpectSameEvents(const StepEvents& got, const StepEvents& want) {
    ASSERT_EQ(got.count, want.count);
    // Field by field: an event has padding after its kind.
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (int i = 0; i < got.count; ++i) {
        const StepEvent& a = got.items[i];
        const StepEvent& b = want.items[i];
        EXPECT_EQ(a.kind, b.kind) << "event " << i;
        EXPECT_TRUE(same(a.v1Before, b.v1Before) && same(a.v2Before, b.v2Before) && same(a.v1After, b.v1After) &&
                    same(a.v2After, b.v2After))
            << "event " << i;
    }
}

// The frames a seek is tried at: the ends, every checkpoint's neighbours
// near the start, and random ones.
std::vector<long long> FramesToTry(long long latest, long long spacing) {
    std::vector<long long> frames = {0, 1, latest - 1, latest};
    for (long long k = spacing - 1; k <= 3 * spacing + 1; ++k)
        frames.push_back(k);
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<long long> any(0, latest);
    for (int i = 0; i < 300; ++i)
        frames.push_back(any(random));
    return frames;
}

TEST(TimeLineTest, EveryFrameSoughtIsTheForwardRunsBitForBit) {
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(Name(c));
        const ForwardRun run = RunForward(c);
        // The default spacing, and a small cap that thins the checkpoints
        // again and again on the way.
        for (TimeLine line : {LineOf(run), LineOf(run, TimeLine(8, 3))}) {
            ASSERT_EQ(line.Latest(), c.frames);
            for (const long long k : FramesToTry(c.frames, line.Spacing())) {
                SCOPED_TRACE("frame " + std::to_string(k) + ", spacing " + std::to_string(line.Spacing()));
                const auto& want = run.states[static_cast<std::size_t>(k)];
                const TSimState alone = line.StateAt(k);
                EXPECT_EQ(std::memcmp(&alone, &want, sizeof want), 0);
                StepEvents met;
                const TSimState withEvents = line.StateAt(k, &met);
                EXPECT_EQ(std::memcmp(&withEvents, &want, sizeof want), 0);
                ExpectSameEvents(met, run.events[static_cast<std::size_t>(k)]);
            }
        }
    }
}

// The frame numbers are the record's: the default run's collision (4 and
// -3 closing 150 px at 70 px a unit of time: 2.143 units, ticks of 0.033334)
// is met by tick 65, and frame 64 is the last before it.
TEST(TimeLineTest, FramesAreNumberedAsTheTicksThatMovedTheBalls) {
    const ForwardRun run = RunForward(kRuns[0]);
    const TimeLine line = LineOf(run);
    StepEvents met;
    line.StateAt(65, &met);
    ASSERT_EQ(met.count, 1);
    EXPECT_EQ(met.items[0].kind, StepEventKind::Collision);
    line.StateAt(64, &met);
    EXPECT_EQ(met.count, 0);
    const TSimState start = line.StateAt(0, &met);
    EXPECT_EQ(met.count, 0);
    EXPECT_EQ(start.dt, kRunningDt);
    EXPECT_EQ(start.x1, kStartX1);
    EXPECT_EQ(start.px2, 370);
}

// The checkpoints never pass their cap: thinned to every other one and
// twice as far apart each time the cap is reached, and the frames made from
// them stay exact. A frame past the latest or before 0 is held to the run.
TEST(TimeLineTest, CheckpointsStayWithinTheirCap) {
    const RunCase c{4, -6, 1, 5, 4, true, 6600};
    const ForwardRun run = RunForward(c);
    TimeLine line(8, 4);
    line.Begin(run.states[0], run.options);
    std::vector<long long> spacings;
    for (std::size_t k = 1; k < run.states.size(); ++k) {
        line.Append(run.states[k], run.events[k]);
        ASSERT_LE(line.CheckpointCount(), 8u) << "frame " << k;
        // Enough checkpoints to reach the latest frame.
        ASSERT_GE(static_cast<long long>(line.CheckpointCount()) * line.Spacing(), line.Latest() + 1) << "frame " << k;
        if (spacings.empty() || spacings.back() != line.Spacing())
            spacings.push_back(line.Spacing());
    }
    // 6,600 frames in 8 checkpoints: 4, 8, ..., 1,024 apart.
    EXPECT_EQ(spacings, (std::vector<long long>{4, 8, 16, 32, 64, 128, 256, 512, 1024}));
    const TSimState last = line.StateAt(c.frames + 5);
    EXPECT_EQ(std::memcmp(&last, &run.states.back(), sizeof last), 0);
    const TSimState first = line.StateAt(-3);
    EXPECT_EQ(std::memcmp(&first, &run.states.front(), sizeof first), 0);
}

TEST(TimeLineTest, ClearLeavesNoRun) {
    const ForwardRun run = RunForward(kRuns[0]);
    TimeLine line = LineOf(run, TimeLine(8, 4));
    line.Clear();
    EXPECT_FALSE(line.Begun());
    EXPECT_EQ(line.Latest(), 0);
    EXPECT_EQ(line.CheckpointCount(), 0u);
    const TSimState none = line.StateAt(10);
    const TSimState zeroed;
    EXPECT_EQ(std::memcmp(&none, &zeroed, sizeof none), 0);
    // A new run starts from its own frame 0, four frames apart again.
    line.Begin(run.states[0], run.options);
    EXPECT_EQ(line.Spacing(), 4);
    EXPECT_EQ(line.Latest(), 0);
}

} // namespace
} // namespace kulomir
