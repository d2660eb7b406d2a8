// What 1,000 ticks cost with "Pomiary" open when they add rows to an empty
// events table, and when they add rows after 100,000: the goal is that the
// second costs at most 1.2 times the first, so that a tick costs the same
// whatever the table holds.
//
// Both cases are the same run (below): its first 1,000 ticks, and 1,000
// ticks after 100,000 rows, adding about as many rows. The long table is
// filled fast and honestly: the window's own model steps in a tight loop with the
// windows not following, then the windows catch up once; the ticks measured
// go through the window's real handler (TForm1::Timer1Timer, then the
// events of the windows, the table's repaint among them), on Qt's
// offscreen platform, and count this thread's processor time (the windows
// paint on it). The two cases are measured alternately, several rounds, and
// their medians compared; the ticks that add a row are also timed apart.
//
// QT_QPA_PLATFORM=offscreen build/bench/table_bench [rows] [rounds]
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "app/app_setup.h"

#include <QApplication>
#include <QSlider>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// v1 4, v2 -6, m1 1, m2 5, e 1: a row every 50 ticks or so from the start
// (bounces and collisions), now and then a stretch in which ball 2 flips
// inside the right wall and a row comes every tick; 100,000 rows take some
// 2,500,000 ticks. The first 1,000 ticks add about as many rows as 1,000
// ticks after 100,000 rows.
struct Parameters {
    int v1, v2, m1, m2;
};
constexpr Parameters kRun{4, -6, 1, 5};

struct Measured {
    double seconds = 0;     // of this thread's processor time
    double wallSeconds = 0; // and of the clock on the wall
    std::size_t rowsBefore = 0;
    std::size_t rowsAdded = 0;
    std::vector<double> rowTicks;   // milliseconds of each tick that added a row
    std::vector<double> otherTicks; // and of each that did not
};

// The window's model itself, to step it without the windows following. The
// form owns it as a plain member; only its accessor is const.
kulomir::MainWindowModel& ModelOf(TForm1& form) { return const_cast<kulomir::MainWindowModel&>(form.model()); }

// A main window with "Pomiary" open, set to `p` and started; the ticks are
// this program's (the window's timer is stopped).
std::unique_ptr<TForm1> Started(const Parameters& p) {
    auto form = std::make_unique<TForm1>();
    form->show();
    form->findChild<QSlider*>(QStringLiteral("suwakv1"))->setValue(p.v1);
    form->findChild<QSlider*>(QStringLiteral("suwakv2"))->setValue(p.v2);
    form->findChild<QSlider*>(QStringLiteral("suwakm1"))->setValue(p.m1);
    form->findChild<QSlider*>(QStringLiteral("suwakm2"))->setValue(p.m2);
    form->Pomiary1Click();
    form->Start1Click();
    form->Stop11Click();
    QApplication::processEvents();
    return form;
}

// This thread's processor time [ms]: the window paints on this thread, and
// the other programs of a loaded machine count less than on the wall clock.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

// 1,000 ticks through the window's handler, its events handled after each.
Measured ThousandTicks(TForm1& form) {
    using Clock = std::chrono::steady_clock;
    Measured m;
    m.rowsBefore = form.model().EventCount();
    const Clock::time_point wall = Clock::now();
    const double start = ThreadMs();
    double last = start;
    for (int tick = 0; tick < 1000; ++tick) {
        const std::size_t rows = form.model().EventCount();
        form.Timer1Timer();
        QApplication::processEvents();
        const double now = ThreadMs();
        (form.model().EventCount() > rows ? m.rowTicks : m.otherTicks).push_back(now - last);
        last = now;
    }
    m.seconds = (last - start) / 1e3;
    m.wallSeconds = std::chrono::duration<double>(Clock::now() - wall).count();
    m.rowsAdded = form.model().EventCount() - m.rowsBefore;
    return m;
}

// Steps the model alone until `rows` are there; then the windows catch up,
// once.
void FastForward(TForm1& form, std::size_t rows) {
    kulomir::MainWindowModel& model = ModelOf(form);
    while (model.EventCount() < rows)
        model.Timer1Timer();
    form.Timer1Timer();
    QApplication::processEvents();
}

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Report(const char* name, const std::vector<Measured>& runs) {
    std::vector<double> ms;
    std::vector<double> wall;
    std::vector<double> rowTicks;
    std::vector<double> otherTicks;
    std::size_t rowsBefore = 0;
    std::size_t rowsAdded = 0;
    for (const Measured& m : runs) {
        ms.push_back(1000 * m.seconds);
        wall.push_back(1000 * m.wallSeconds);
        rowsBefore += m.rowsBefore;
        rowsAdded += m.rowsAdded;
        rowTicks.insert(rowTicks.end(), m.rowTicks.begin(), m.rowTicks.end());
        otherTicks.insert(otherTicks.end(), m.otherTicks.begin(), m.otherTicks.end());
    }
    const auto [min, max] = std::minmax_element(ms.begin(), ms.end());
    std::printf("%s from %zu rows, %zu added (means): median %.1f ms processor time (min %.1f, max %.1f),"
                " %.1f ms on the wall; a tick adding a row %.3f ms, another %.3f ms (medians)\n",
                name, rowsBefore / runs.size(), rowsAdded / runs.size(), Median(ms), *min, *max, Median(wall),
                Median(rowTicks), Median(otherTicks));
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0); // each figure as soon as it is there
    QApplication app(argc, argv);
    kulomir::SetUpApplication();
    const std::size_t target = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100'000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;

    // The window of the empty table has shown a run before, as the other
    // has: neither measures a first paint.
    std::unique_ptr<TForm1> fresh = Started(kRun);
    ThousandTicks(*fresh);
    std::unique_ptr<TForm1> full = Started(kRun);
    FastForward(*full, target);
    std::vector<Measured> empty;
    std::vector<Measured> late;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        // Clear empties the table and the same run starts again.
        fresh->Wyczysc1Click();
        fresh->Start1Click();
        fresh->Stop11Click();
        QApplication::processEvents();
        empty.push_back(ThousandTicks(*fresh));
        late.push_back(ThousandTicks(*full));
        ratios.push_back(late.back().seconds / empty.back().seconds);
        std::printf("round %d: empty table %.1f ms (+%zu rows), from %zu rows %.1f ms (+%zu rows)\n", round + 1,
                    1000 * empty.back().seconds, empty.back().rowsAdded, late.back().rowsBefore,
                    1000 * late.back().seconds, late.back().rowsAdded);
    }
    std::printf("1000 ticks with \"Pomiary\" open, %d rounds alternated:\n", rounds);
    Report("  empty table:", empty);
    Report("  long table: ", late);
    const auto [min, max] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("  ratio long/empty: median %.2f (rounds from %.2f to %.2f); goal at most 1.2\n", Median(ratios), *min,
                *max);
    return 0;
}
