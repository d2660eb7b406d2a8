// The graphs of "Pomiary" a tick costs, early in a run (100 frames) and late
// (100,000 frames): the frame's step, the recorder's new frame, the four
// graphs' drawing lists with the cursor at the last frame, and their replay
// on the canvas. None of it may grow with the run.
#include "core/catalogue.h"
#include "core/time_graph.h"
#include "paint/canvas.h"
#include "paint/fonts.h"
#include "paint/frame.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace kulomir;

// A projector's "Pomiary": four graphs of 900 x 240 px.
constexpr GraphLayout kLayout{900, 240, 13, 1.0};

// A run of `frames` frames of the program's default parameters, recorded.
struct RecordedRun {
    GraphRecorder recorder;
    TSimState s = SetUpState(4, -3, 1, 1, 4);
    long long frame = 0;

    explicit RecordedRun(long long frames) {
        recorder.Add(0, s, nullptr);
        StartMotion(s);
        while (frame < frames)
            Tick();
    }
    void Tick() {
        StepEvents events;
        AdvanceFrame(s, &events);
        recorder.Add(++frame, s, &events);
    }
};

void MakeLists(const GraphRecorder& recorder, std::vector<DrawCall>& calls) {
    const GraphCursor cursor{recorder.LastFrame(), recorder.LastValues()};
    calls.clear();
    for (GraphQuantity q : kGraphQuantities)
        GraphCalls(recorder, q, &cursor, kLayout, PolishCatalogue(), ",", calls);
}

// The four drawing lists of one tick from a run of Arg frames.
void BM_GraphCalls(benchmark::State& state) {
    const RecordedRun run(state.range(0));
    std::vector<DrawCall> calls;
    for (auto _ : state) {
        MakeLists(run.recorder, calls);
        benchmark::DoNotOptimize(calls.data());
    }
    state.counters["calls"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_GraphCalls)->Arg(100)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The whole tick of the graphs: step, the recorder's frame, the four
// lists. The run goes on from Arg frames by one frame an iteration; a
// fixed count of iterations keeps it near Arg (100 to 1,100 frames, the
// time axis still 50 j.t. long at most).
void BM_GraphTick(benchmark::State& state) {
    RecordedRun run(state.range(0));
    std::vector<DrawCall> calls;
    for (auto _ : state) {
        run.Tick();
        MakeLists(run.recorder, calls);
        benchmark::DoNotOptimize(calls.data());
    }
}
BENCHMARK(BM_GraphTick)->Arg(100)->Arg(100'000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The same tick with the lists replayed on the canvas, as a face shows them.
void BM_GraphTickPainted(benchmark::State& state) {
    RecordedRun run(state.range(0));
    std::vector<DrawCall> calls;
    QImage image(kLayout.width, kLayout.height * 4, QImage::Format_RGB32);
    for (auto _ : state) {
        run.Tick();
        MakeLists(run.recorder, calls);
        TCanvas canvas(image);
        PaintCalls(calls, canvas);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GraphTickPainted)->Arg(100)->Arg(100'000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
