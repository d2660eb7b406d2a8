// Timings of the animation's hot path: one Step, one whole frame (fresh
// bitmap and painting), and the frame plus what the window does to show it.
// Every frame benchmark also reports its minor page faults per frame.
#include "core/sim_state.h"
#include "paint/fonts.h"
#include "paint/frame.h"
#include "running_defaults.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <sys/resource.h>

namespace {

using namespace kulomir;

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Runs `frame` in the timed loop and adds the minor page faults per frame.
template <typename Frame> void TimeFrames(benchmark::State& state, Frame frame) {
    TSimState s = RunningDefaults();
    for (int i = 0; i < 50; ++i) // warm: allocator, glyph cache, fonts
        frame(s);
    const long faultsBefore = MinorFaults();
    for (auto _ : state)
        frame(s);
    state.counters["faults/frame"] =
        benchmark::Counter(static_cast<double>(MinorFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
}

void BM_Step(benchmark::State& state) {
    TSimState s = RunningDefaults();
    for (auto _ : state) {
        Step(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Step);

void BM_AdvanceFrame(benchmark::State& state) {
    TSimState s = RunningDefaults();
    for (auto _ : state) {
        AdvanceFrame(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_AdvanceFrame);

// The program's whole frame: a fresh bitmap, background, track, the step,
// balls, arrows and texts. Argument: device pixel ratio x 100.
void BM_PaintFrame(benchmark::State& state) {
    const QString separator = QStringLiteral(",");
    const qreal dpr = static_cast<qreal>(state.range(0)) / 100.0;
    TimeFrames(state, [&](TSimState& s) {
        AdvanceFrame(s);
        const QImage image = PaintFrame(s, separator, dpr);
        benchmark::DoNotOptimize(image.constBits());
    });
}
BENCHMARK(BM_PaintFrame)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The frame made into a pixmap, as a label or a picture widget would hold it.
void BM_PaintFrameToPixmap(benchmark::State& state) {
    const QString separator = QStringLiteral(",");
    TimeFrames(state, [&](TSimState& s) {
        AdvanceFrame(s);
        const QPixmap pixmap = QPixmap::fromImage(PaintFrame(s, separator));
        benchmark::DoNotOptimize(pixmap.cacheKey());
    });
}
BENCHMARK(BM_PaintFrameToPixmap)->Unit(benchmark::kMicrosecond);

// The frame drawn onto an RGB32 backing image, as a widget's paint event
// draws it onto the window's backing store.
void BM_PaintFrameOntoBacking(benchmark::State& state) {
    const QString separator = QStringLiteral(",");
    QImage backing(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    TimeFrames(state, [&](TSimState& s) {
        AdvanceFrame(s);
        const QImage image = PaintFrame(s, separator);
        QPainter painter(&backing);
        painter.drawImage(0, 0, image);
        painter.end();
        benchmark::DoNotOptimize(backing.constBits());
    });
}
BENCHMARK(BM_PaintFrameOntoBacking)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
