// A tick of the window with "Pomiary" and its graph open, early in a run
// (after 100 frames) and late (after 100,000): the step, both windows
// following it and their repaint, as the timer's tick makes them, on Qt's
// offscreen platform. Prints the median of rounds of 400 ticks for each and
// their ratio (the goal: late at most 1.2 times early), and the least
// round of each.
//
// Usage: window_tick_bench
#include "app/Unit1.h"
#include "app/app_setup.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr int kTicksPerRound = 400;

struct Figures {
    double median = 0.0, least = 0.0;
};

// Microseconds a tick after `frames` frames: the median of the rounds and
// the least (the machine's other work added least).
Figures TickMicroseconds(long frames) {
    TForm1 form;
    form.show();
    form.findChild<QAction*>(QStringLiteral("Pomiary1"))->trigger();
    form.findChild<QAction*>(QStringLiteral("Start1"))->trigger();
    form.Timer1.stop(); // the loops below are the clock
    for (long i = 0; i < frames; ++i)
        form.Timer1Timer();
    QCoreApplication::processEvents();
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kTicksPerRound; ++i) {
            form.Timer1Timer();
            QCoreApplication::processEvents(); // the windows repaint
        }
        rounds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0 / kTicksPerRound);
    }
    std::sort(rounds.begin(), rounds.end());
    return {rounds[rounds.size() / 2], rounds.front()};
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kulomir::SetUpApplication();
    const Figures early = TickMicroseconds(100);
    const Figures late = TickMicroseconds(100'000);
    std::printf("a tick with Pomiary and its graph open, median (least) of %d rounds: %.1f (%.1f) us after 100 frames, "
                "%.1f (%.1f) us after 100,000: %.2fx (%.2fx)\n",
                kRounds, early.median, early.least, late.median, late.least, late.median / early.median,
                late.least / early.least);
    return 0;
}
