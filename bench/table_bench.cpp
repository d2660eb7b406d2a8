// What 1,000 ticks cost with "Pomiary" open, with an empty events table and
// after 100,000 rows: the run that flips ball 2 inside the right wall adds an
// event every tick in long stretches. The window runs in-process on Qt's
// offscreen platform, its events (the table's repaints) handled every tick.
//
// QT_QPA_PLATFORM=offscreen build/bench/table_bench [rows]
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "app/app_setup.h"

#include <QApplication>
#include <QSlider>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Seconds of 1,000 ticks with the window's events handled after each.
double ThousandTicks(TForm1& form) {
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < 1000; ++tick) {
        form.Timer1Timer();
        QApplication::processEvents();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ticks until a stretch in which every tick adds a row.
void ToAStretchOfEvents(TForm1& form) {
    for (;;) {
        const std::size_t rows = form.model().EventCount();
        form.Timer1Timer();
        if (form.model().EventCount() > rows) {
            const std::size_t from = form.model().EventCount();
            for (int tick = 0; tick < 20; ++tick)
                form.Timer1Timer();
            if (form.model().EventCount() >= from + 20)
                return;
        }
    }
}

long ResidentKb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    std::fclose(status);
    return kb;
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0); // each figure as soon as it is there
    QApplication app(argc, argv);
    kulomir::SetUpApplication();
    const std::size_t target = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100'000;
    TForm1 form;
    form.show();
    // v1 4 and m1 1 are the form's; e 1 too.
    form.findChild<QSlider*>(QStringLiteral("suwakv2"))->setValue(-6);
    form.findChild<QSlider*>(QStringLiteral("suwakm2"))->setValue(5);
    form.Pomiary1Click();
    form.Start1Click();
    form.Stop11Click(); // the ticks are this program's
    QApplication::processEvents();
    const double empty = ThousandTicks(form);
    std::printf("1000 ticks, empty table (%zu rows): %.3f s\n", form.model().EventCount(), empty);
    ToAStretchOfEvents(form);
    const double early = ThousandTicks(form);
    std::printf("1000 ticks adding rows, from %zu rows: %.3f s\n", form.model().EventCount() - 1000, early);
    const long memoryBefore = ResidentKb();
    const std::size_t rowsBefore = form.model().EventCount();
    // To the target with the window closed (faster), then open again.
    form.Form4()->close();
    while (form.model().EventCount() < target)
        form.Timer1Timer();
    form.Pomiary1Click();
    QApplication::processEvents();
    ToAStretchOfEvents(form);
    const std::size_t rows = form.model().EventCount();
    const double late = ThousandTicks(form);
    std::printf("1000 ticks adding rows, from %zu rows: %.3f s\n", rows, late);
    std::printf("ratio to the empty table: %.2f; to the early stretch: %.2f\n", late / empty, late / early);
    std::printf("memory: %ld kB more for %zu more rows (%.1f bytes a row)\n", ResidentKb() - memoryBefore,
                form.model().EventCount() - rowsBefore,
                1024.0 * static_cast<double>(ResidentKb() - memoryBefore) /
                    static_cast<double>(form.model().EventCount() - rowsBefore));
    return 0;
}
