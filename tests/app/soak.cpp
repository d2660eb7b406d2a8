// Resident memory over a long run of the animation: the window's tick (a
// step and its frame) and the repaint of its picture, frame after frame.
// Prints the growth and fails when it reaches 1 MB.
//
// Usage: app_soak [frames]   (100,000 by default)
#include "app/Unit1.h"
#include "app/app_setup.h"

#include <QAction>
#include <QApplication>
#include <QSlider>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kulomir::SetUpApplication();
    const long frames = argc > 1 ? std::stol(argv[1]) : 100000;

    TForm1 form;
    // The controls by their names in the form, as a user's clicks reach them.
    QAction* const start1 = form.findChild<QAction*>(QStringLiteral("Start1"));
    QAction* const wyczysc1 = form.findChild<QAction*>(QStringLiteral("Wyczysc1"));
    QSlider* const suwakm1 = form.findChild<QSlider*>(QStringLiteral("suwakm1"));
    if (!start1 || !wyczysc1 || !suwakm1) {
        std::fprintf(stderr, "app_soak: the main window lacks Start1, Wyczysc1 or suwakm1\n");
        return 1;
    }
    start1->trigger();
    form.Timer1.stop(); // the loop below is the clock
    // A first stretch warms the caches of fonts and images up.
    const long warmUp = frames / 10;
    long start = 0;
    for (long i = 0; i < frames; ++i) {
        if (i == warmUp)
            start = ResidentKiB();
        form.Timer1Timer();
        QCoreApplication::processEvents(); // the picture repaints
        if (i % 5000 == 4999) {
            // Now and then a Clear and a new mass, as a lesson would.
            wyczysc1->trigger();
            suwakm1->setValue(1 + static_cast<int>(i / 5000 % 5));
            start1->trigger();
            form.Timer1.stop();
        }
    }
    const long end = ResidentKiB();
    std::printf("frames %ld, resident %ld KiB after warm-up, %ld KiB at the end, growth %ld KiB\n", frames, start, end,
                end - start);
    return end - start < 1024 ? 0 : 1;
}
