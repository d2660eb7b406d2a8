// Counts the minor page faults of 1,000 warm frames with getrusage: a fresh
// bitmap whose memory went back to the system every frame would fault on
// each of its pages. Also shows the same count for a fresh ARGB32 bitmap of
// the same size, the allocation path the frame does not take.
#include "core/sim_state.h"
#include "paint/fonts.h"
#include "paint/frame.h"

#include <QGuiApplication>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <sys/resource.h>

namespace {

using namespace kulomir;

constexpr int kWarmFrames = 100;
constexpr int kCountedFrames = 1000;

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void Count(const char* what, const std::function<void(TSimState&)>& frame) {
    TSimState s = SetUpState(4, -3, 1, 1, 4);
    StartMotion(s);
    for (int i = 0; i < kWarmFrames; ++i)
        frame(s);
    const long before = MinorFaults();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCountedFrames; ++i)
        frame(s);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const long faults = MinorFaults() - before;
    std::printf("%-40s %6ld minor faults in %d frames (%.3f per frame), %.4f ms per frame\n", what, faults,
                kCountedFrames, static_cast<double>(faults) / kCountedFrames, elapsed.count() / kCountedFrames);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    const QString separator = QStringLiteral(",");
    QImage backing(kPictureWidth, kPictureHeight, QImage::Format_RGB32);

    Count("PaintFrame", [&](TSimState& s) {
        AdvanceFrame(s);
        (void)PaintFrame(s, separator).constBits();
    });
    Count("PaintFrame drawn onto an RGB32 backing", [&](TSimState& s) {
        AdvanceFrame(s);
        const QImage image = PaintFrame(s, separator);
        QPainter painter(&backing);
        painter.drawImage(0, 0, image);
    });
    Count("fresh ARGB32 bitmap, filled (reference)", [&](TSimState& s) {
        AdvanceFrame(s);
        QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
        image.fill(Qt::gray);
    });
    return 0;
}
