// Resident memory over a long run of the animation: the window's rysunek and
// the repaint of its picture, frame after frame. Prints the growth and fails
// when it reaches 1 MB.
//
// Usage: app_soak [frames]   (100,000 by default)
#include "Unit1.h"
#include "fonts.h"

#include <QApplication>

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
    kulomir::InstallFontSubstitutions();
    const long frames = argc > 1 ? std::stol(argv[1]) : 100000;

    TForm1 form;
    form.ui.Start1->trigger();
    form.Timer1.stop(); // the loop below is the clock
    // A first stretch warms the caches of fonts and images up.
    const long warmUp = frames / 10;
    long start = 0;
    for (long i = 0; i < frames; ++i) {
        if (i == warmUp)
            start = ResidentKiB();
        form.rysunek();
        QCoreApplication::processEvents(); // the picture repaints
        if (i % 5000 == 4999) {
            // Now and then a Clear and a new mass, as a lesson would.
            form.ui.Wyczysc1->trigger();
            form.ui.suwakm1->setValue(1 + static_cast<int>(i / 5000 % 5));
            form.ui.Start1->trigger();
            form.Timer1.stop();
        }
    }
    const long end = ResidentKiB();
    std::printf("frames %ld, resident %ld KiB after warm-up, %ld KiB at the end, growth %ld KiB\n", frames, start, end,
                end - start);
    return end - start < 1024 ? 0 : 1;
}
