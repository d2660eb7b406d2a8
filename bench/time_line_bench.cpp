// A seek on the time line of a 100,000-frame run, built once with each
// arithmetic (time_line_bench_x87, time_line_bench_portable): any frame, the
// farthest from a checkpoint, and the slider of the windows' model, which
// also makes the frame's drawing list and description.
#include "core/time_line.h"
#include "model/window_model.h"
#include "running_defaults.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace kulomir;

constexpr long long kFrames = 100'000;

// The default run's time line, kFrames frames long.
const TimeLine& HundredThousandFrames() {
    static const TimeLine line = [] {
        TimeLine built;
        TSimState s = RunningDefaults();
        built.Begin(s, StepOptions{});
        StepEvents met;
        for (long long k = 1; k <= kFrames; ++k) {
            AdvanceFrame(s, &met);
            built.Append(s, met);
        }
        return built;
    }();
    return line;
}

std::vector<long long> RandomFrames() {
    std::mt19937_64 random(1);
    std::uniform_int_distribution<long long> any(0, kFrames);
    std::vector<long long> frames(4096);
    for (long long& frame : frames)
        frame = any(random);
    return frames;
}

const char* Label() { return KULOMIR_PORTABLE_EXTENDED ? "portable" : "x87"; }

// Any frame, with what its step met, as the cursor asks for it.
void BM_SeekAnyFrame(benchmark::State& state) {
    const TimeLine& line = HundredThousandFrames();
    const std::vector<long long> frames = RandomFrames();
    std::size_t i = 0;
    StepEvents met;
    for (auto _ : state) {
        TSimState s = line.StateAt(frames[i++ % frames.size()], &met);
        benchmark::DoNotOptimize(s);
    }
    state.SetLabel(Label());
}
BENCHMARK(BM_SeekAnyFrame);

// The frame farthest from the checkpoint before it: a whole spacing of steps.
void BM_SeekFarthestFrame(benchmark::State& state) {
    const TimeLine& line = HundredThousandFrames();
    const long long frame = (kFrames / line.Spacing() - 1) * line.Spacing();
    StepEvents met;
    for (auto _ : state) {
        TSimState s = line.StateAt(frame, &met);
        benchmark::DoNotOptimize(s);
    }
    state.SetLabel(Label());
}
BENCHMARK(BM_SeekFarthestFrame);

// The time slider moved to any frame of a 100,000-frame run in the
// windows' model: the seek, the picture's drawing list and its description.
void BM_ModelSliderAnyFrame(benchmark::State& state) {
    MainWindowModel model;
    model.FormCreate();
    model.Start1Click();
    for (long long k = 0; k < kFrames; ++k)
        model.Timer1Timer();
    model.Stop11Click();
    const std::vector<long long> frames = RandomFrames();
    std::size_t i = 0;
    for (auto _ : state) {
        model.czas1Change(static_cast<int>(frames[i++ % frames.size()]));
        benchmark::DoNotOptimize(model.FrameCalls().data());
    }
    state.SetLabel(Label());
}
BENCHMARK(BM_ModelSliderAnyFrame);

} // namespace

BENCHMARK_MAIN();
