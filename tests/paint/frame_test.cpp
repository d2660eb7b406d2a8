// Pixel probes of painted frames at the points that matter: walls, track,
// ball outlines, arrow tips and heads, and the velocity texts.
#include "paint/canvas.h"
#include "paint/frame.h"
#include "support/pixels.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace kulomir {
namespace {

using test::At;

TSimState SetUpState(int sv1, int sv2, int sm1, int sm2) { return kulomir::SetUpState(sv1, sv2, sm1, sm2, 4); }

// Counts the pixels of a colour in a rectangle.
int Count(const QImage& image, const QRect& area, TColor color) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += At(image, x, y) == color ? 1 : 0;
    return n;
}

enum class Tint { Red, Blue };

int CountTinted(const QImage& image, const QRect& area, Tint tint) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool red = qRed(p) > qBlue(p) + 60;
            const bool blue = qBlue(p) > qRed(p) + 60;
            n += (tint == Tint::Red ? red : blue) ? 1 : 0;
        }
    return n;
}

TEST(FrameTest, FirstFrameOfTheDefaults) {
    TSimState s = SetUpState(4, -3, 1, 1);
    AdvanceFrame(s);
    const QImage frame = PaintFrame(s, QStringLiteral(","));
    ASSERT_EQ(frame.size(), QSize(570, 250));
    EXPECT_EQ(s.px1, 200);
    EXPECT_EQ(s.px2, 370);
    EXPECT_EQ(s.tip1, 240);
    EXPECT_EQ(s.tip2, 340);

    struct Probe {
        const char* what;
        int x, y;
        TColor color;
    };
    const Probe probes[] = {
        {"gray corner", 0, 0, clGray},
        {"gray left of the left wall", 79, 60, clGray},
        {"track at the left wall", 80, 60, clWhite},
        {"track at the right wall", 489, 60, clWhite},
        {"gray right of the right wall", 490, 60, clGray},
        {"gray bottom right", 569, 249, clGray},
        {"ball 1 outline, left", 190, 125, clRed},
        {"ball 1 outline, top", 200, 115, clRed},
        {"ball 1 outline, bottom", 200, 134, clRed},
        {"outside ball 1, left", 189, 125, clWhite},
        {"outside ball 1, top", 200, 113, clWhite},
        {"ball 1 white inside", 195, 120, clWhite},
        {"arrow 1 shaft", 225, 125, clRed},
        {"arrowhead 1 point, 7 px right of the tip", 246, 125, clRed},
        {"beyond arrowhead 1", 249, 125, clWhite},
        {"arrowhead 1 base top", 240, 121, clRed},
        {"ball 2 outline, right", 379, 125, clBlue},
        {"ball 2 outline, top", 370, 115, clBlue},
        {"outside ball 2, right", 380, 125, clWhite},
        {"arrow 2 shaft", 355, 125, clBlue},
        {"arrowhead 2 point, 7 px left of the tip", 334, 125, clBlue},
        {"beyond arrowhead 2", 331, 125, clWhite},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(At(frame, p.x, p.y), p.color) << p.what << " at " << p.x << "," << p.y;
    }
}

TEST(FrameTest, ArrowheadsPointTheWayOfMotionAndVanishAtRest) {
    struct Case {
        int sv1;
        int tip;
        int pointX;  // a pixel inside the head near its point
        int beyondX; // white just past the point
    };
    const Case cases[] = {{6, 260, 266, 269}, {-2, 180, 174, 171}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sv1);
        TSimState s = SetUpState(c.sv1, 0, 1, 1);
        AdvanceFrame(s);
        const QImage frame = PaintFrame(s, QStringLiteral("."));
        EXPECT_EQ(s.tip1, c.tip);
        EXPECT_EQ(At(frame, c.pointX, 125), clRed);
        EXPECT_EQ(At(frame, c.beyondX, 125), clWhite);
        // The head is 8 high: its base stands from y = 121 to y = 129.
        EXPECT_EQ(At(frame, c.tip, 122), clRed);
        EXPECT_EQ(At(frame, c.tip, 128), clRed);
    }
    // Velocity 0: the tip is the centre and no head is drawn, so nothing red
    // stands outside the ball.
    TSimState s = SetUpState(0, 0, 1, 1);
    AdvanceFrame(s);
    const QImage frame = PaintFrame(s, QStringLiteral("."));
    EXPECT_EQ(s.tip1, 200);
    EXPECT_EQ(Count(frame, QRect(211, 110, 60, 30), clRed), 0);
    EXPECT_EQ(Count(frame, QRect(140, 110, 49, 30), clRed), 0);
    EXPECT_EQ(At(frame, 200, 122), clWhite);
}

TEST(FrameTest, HeavyBallIsLargerAndTextsTakeTheirColours) {
    TSimState s = SetUpState(4, -3, 5, 1);
    AdvanceFrame(s);
    const QImage frame = PaintFrame(s, QStringLiteral(","));
    EXPECT_EQ(At(frame, 182, 125), clRed); // radius 18: left edge at 200 - 18
    EXPECT_EQ(At(frame, 181, 125), clWhite);
    EXPECT_EQ(At(frame, 200, 107), clRed);
    // Texts: ball 1's red on a white box from x = 175, ball 2's blue from 320.
    const QRect text1(175, 30, 120, 18);
    const QRect text2(320, 30, 120, 18);
    // Text edges are smoothed, so count pixels leaning to each colour.
    EXPECT_GT(CountTinted(frame, text1, Tint::Red), 20);
    EXPECT_EQ(CountTinted(frame, text1, Tint::Blue), 0);
    EXPECT_GT(CountTinted(frame, text2, Tint::Blue), 20);
    EXPECT_EQ(CountTinted(frame, text2, Tint::Red), 0);
    // Nothing of the texts above or below their line.
    EXPECT_EQ(Count(frame, QRect(175, 0, 300, 29), clWhite), 300 * 29);
}

TEST(VelocityTextTest, WritesTrackBarUnitsWithTheLocalesSeparator) {
    EXPECT_EQ(VelocityText(1, 40.0, 10, QStringLiteral(",")), QStringLiteral(" v1 = 4,00"));
    EXPECT_EQ(VelocityText(2, -30.0, 10, QStringLiteral(".")), QStringLiteral(" v2 = -3.00"));
    EXPECT_EQ(VelocityText(1, 6.25, 10, QStringLiteral(",")), QStringLiteral(" v1 = 0,63"));
    EXPECT_EQ(VelocityText(2, -1e-17, 10, QStringLiteral(",")), QStringLiteral(" v2 = 0,00"));
}

TEST(FrameTest, DoubleDevicePixelRatioPaintsTheSamePictureAtTwiceTheSize) {
    TSimState a = SetUpState(4, -3, 1, 1);
    TSimState b = a;
    AdvanceFrame(a);
    const QImage one = PaintFrame(a, QStringLiteral(","));
    AdvanceFrame(b);
    const QImage two = PaintFrame(b, QStringLiteral(","), 2.0);
    ASSERT_EQ(two.size(), QSize(1140, 500));
    const QPoint points[] = {{5, 5}, {79, 60}, {80, 60}, {490, 60}, {200, 115}, {225, 125}, {355, 125}, {195, 120}};
    for (const QPoint& p : points) {
        EXPECT_EQ(At(two, 2 * p.x() + 1, 2 * p.y() + 1), At(one, p.x(), p.y())) << p.x() << "," << p.y();
    }
}

// The ratios of the picture at fractional scales: the main window under
// QT_SCALE_FACTOR, and the presentation window's picture on a screen of
// 1366 x 768, 1280 x 720, 1280 x 800 or 1024 x 768 (1331, 1249, 1280 and 1024
// pixels wide, and a pixel narrower where the quotient falls short).
const qreal kFractionalRatios[] = {
    1.1, 1.2, 1.33, 1.4, 1.6, 1331.0 / 570., 1249.0 / 570., 1279.0 / 570., 1280.0 / 570., 1023.0 / 570., 1024.0 / 570.};

// Frames with texts of several widths: the first frame of the defaults, of
// the largest velocities and of a run a while after its first collision.
std::vector<QImage> FramesAtFractionalRatios() {
    std::vector<TSimState> states = {SetUpState(4, -3, 1, 1), SetUpState(-6, -6, 5, 5), SetUpState(6, -1, 2, 3)};
    for (TSimState& s : states)
        AdvanceFrame(s);
    for (int i = 0; i < 120; ++i)
        AdvanceFrame(states[2]);
    std::vector<QImage> frames;
    for (const qreal ratio : kFractionalRatios)
        for (const TSimState& s : states)
            frames.push_back(PaintFrame(s, QStringLiteral(","), ratio));
    return frames;
}

// Every pixel of a frame is painted: the same frame painted in two processes
// whose fresh memory holds different bytes (the allocator fills what malloc
// hands out with a pattern, and glibc's takes even large images from its
// heap) is the same picture, pixel for pixel. A pixel never written (a text's box a fraction
// of a pixel short of its image) shows the pattern.
TEST(FrameTest, FractionalRatiosPaintTheSamePixelsInEveryProcess) {
    if (const QString out = qEnvironmentVariable("KULOMIR_FRAMES_TO"); !out.isEmpty()) {
        int i = 0;
        for (const QImage& frame : FramesAtFractionalRatios())
            ASSERT_TRUE(frame.save(QStringLiteral("%1/%2.png").arg(out).arg(i++)));
        return;
    }
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* pattern : {"85", "170"}) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(pattern)));
        QProcess painter;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KULOMIR_FRAMES_TO"), dir.filePath(QString::fromLatin1(pattern)));
        env.insert(QStringLiteral("MALLOC_PERTURB_"), QString::fromLatin1(pattern));
        env.insert(QStringLiteral("MALLOC_MMAP_THRESHOLD_"), QStringLiteral("33554432"));
        env.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.tcache_count=0"));
        // The address sanitizer's allocator in place of glibc's (its build).
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                       QStringLiteral("max_malloc_fill_size=33554432:malloc_fill_byte=") +
                       QString::fromLatin1(pattern));
        painter.setProcessEnvironment(env);
        painter.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=FrameTest.FractionalRatiosPaintTheSamePixelsInEveryProcess")});
        ASSERT_TRUE(painter.waitForFinished(120000));
        ASSERT_EQ(painter.exitCode(), 0) << painter.readAllStandardOutput().toStdString();
    }
    const std::vector<QImage> here = FramesAtFractionalRatios();
    for (std::size_t i = 0; i < here.size(); ++i) {
        const QImage a(dir.filePath(QStringLiteral("85/%1.png").arg(i)));
        const QImage b(dir.filePath(QStringLiteral("170/%1.png").arg(i)));
        SCOPED_TRACE(testing::Message() << "ratio " << here[i].devicePixelRatio() << ", frame " << i);
        ASSERT_EQ(a.size(), here[i].size());
        ASSERT_EQ(b.size(), a.size());
        int differ = 0;
        QPoint first;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y) && differ++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differ, 0) << "the first at " << first.x() << "," << first.y() << " of " << a.width() << "x"
                             << a.height();
    }
}

// Balls and texts are copied from images drawn once; the copies must be the
// very pixels a direct draw gives, wherever they land and at any ratio.
TEST(CanvasTest, CachedBallsAndTextsAreThePixelsOfADirectDraw) {
    for (const qreal ratio : {1.0, 2.0}) {
        for (int r = 10; r <= 18; r += 2) {
            for (const int px : {81, 200, 333, 488}) {
                SCOPED_TRACE(testing::Message() << "ratio " << ratio << " r " << r << " px " << px);
                QImage cached(qRound(570 * ratio), qRound(250 * ratio), QImage::Format_RGB32);
                cached.setDevicePixelRatio(ratio);
                cached.fill(Qt::gray);
                QImage direct = cached.copy();
                const auto draw = [&](QImage& image, TCanvas::Drawing drawing) {
                    TCanvas canvas(image, drawing);
                    canvas.SetPenWidth(2);
                    canvas.SetBrushColor(clWhite);
                    canvas.SetPenColor(px % 2 ? clRed : clBlue);
                    canvas.Ellipse(px - r, 125 - r, px + r, 125 + r);
                    canvas.SetFontHeight(-14);
                    canvas.SetFontColor(clBlue);
                    canvas.TextOut(px - 60, 30 + r, QStringLiteral(" v2 = -%1,25").arg(r));
                };
                draw(cached, TCanvas::Drawing::Cached);
                draw(cached, TCanvas::Drawing::Cached); // the second time from the cache
                draw(direct, TCanvas::Drawing::Direct);
                EXPECT_TRUE(cached == direct);
            }
        }
    }
}

} // namespace
} // namespace kulomir
