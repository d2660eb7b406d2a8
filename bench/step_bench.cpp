// The step and the arrow tips alone and one tick of the main window, built
// once with each arithmetic (step_bench_x87, step_bench_portable), and the
// portable type's operations.
#include "core/extended.h"
#include "core/number_text.h"
#include "core/sim_state.h"
#include "model/window_model.h"
#include "running_defaults.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kulomir;

void BM_Step(benchmark::State& state) {
    TSimState s = RunningDefaults();
    for (auto _ : state) {
        Step(s);
        benchmark::DoNotOptimize(s);
    }
    state.SetLabel(KULOMIR_PORTABLE_EXTENDED ? "portable" : "x87");
}
BENCHMARK(BM_Step);

void BM_AdvanceFrame(benchmark::State& state) {
    TSimState s = RunningDefaults();
    for (auto _ : state) {
        AdvanceFrame(s);
        benchmark::DoNotOptimize(s);
    }
    state.SetLabel(KULOMIR_PORTABLE_EXTENDED ? "portable" : "x87");
}
BENCHMARK(BM_AdvanceFrame);

// One tick of the running main window as a face asks for it: the step, the
// drawing list, the view with its labels and the picture's description.
void BM_ModelTick(benchmark::State& state) {
    MainWindowModel model;
    model.FormCreate();
    model.Start1Click();
    for (auto _ : state) {
        model.Timer1Timer();
        benchmark::DoNotOptimize(model.View().pictureDescription.data());
        benchmark::DoNotOptimize(model.FrameCalls().data());
    }
    state.SetLabel(KULOMIR_PORTABLE_EXTENDED ? "portable" : "x87");
}
BENCHMARK(BM_ModelTick);

// One tick with "Pomiary" open: the tick and its view, whose six bars each
// write their number.
void BM_ModelTickWithPomiary(benchmark::State& state) {
    MainWindowModel model;
    model.FormCreate({1, -6, 2, 3, 3});
    model.Start1Click();
    for (auto _ : state) {
        model.Timer1Timer();
        benchmark::DoNotOptimize(model.Pomiary().bars[0].text.data());
    }
    state.SetLabel(KULOMIR_PORTABLE_EXTENDED ? "portable" : "x87");
}
BENCHMARK(BM_ModelTickWithPomiary);

// A measurement's text: an ordinary value, and one whose double lies a
// hair from a half of the last place shown (1.815), which is written from
// its shortest decimal.
void BM_FixedText(benchmark::State& state, double value) {
    for (auto _ : state) {
        std::string text = FixedText(value, 2, ",");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK_CAPTURE(BM_FixedText, ordinary, 40.3225);
BENCHMARK_CAPTURE(BM_FixedText, near_a_half, 1.815);

// One operation of Extended on values like the step's.
template <typename Op> void Operation(benchmark::State& state, Op op) {
    Extended a = Extended(200.123456789), b = Extended(-0.033334);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        Extended r = op(a, b);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK_CAPTURE(Operation, add, [](Extended a, Extended b) { return a + b; });
BENCHMARK_CAPTURE(Operation, multiply, [](Extended a, Extended b) { return a * b; });
BENCHMARK_CAPTURE(Operation, divide, [](Extended a, Extended b) { return a / b; });
BENCHMARK_CAPTURE(Operation, to_double, [](Extended a, Extended) { return Extended(ToDouble(a)); });

} // namespace

BENCHMARK_MAIN();
