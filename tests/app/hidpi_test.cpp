// The main window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2,
// set before the application starts): the same layout in logical pixels,
// and a frame painted at the device's resolution, not a stretched bitmap.
#include "app/Unit1.h"
#include "first_frame_probes.h"
#include "form1_controls.h"
#include "paint/canvas.h"
#include "paint/fonts.h"
#include "run_frames.h"
#include "support/pixels.h"

#include <QApplication>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kulomir::TColor;

using kulomir::test::At;

// The screen's ratio, which the test program's main sets before the
// application starts.
constexpr int kRatio = KULOMIR_TEST_SCALE_FACTOR;

class HighDpiTest : public ::testing::Test {
  protected:
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    Form1Controls ui{form.get()};
    const QImage& Frame() const { return ui.wykres1->frame(); }
};

TEST_F(HighDpiTest, WindowKeepsItsLayoutInLogicalPixels) {
    ASSERT_EQ(form->devicePixelRatioF(), kRatio);
    EXPECT_EQ(form->centralWidget()->size(), QSize(578, 426));
    EXPECT_EQ(form->size(), QSize(578, 426 + form->menuBar()->height()));
    EXPECT_EQ(ui.wykres1->geometry(), QRect(4, 148, 570, 250));
    EXPECT_EQ(ui.suwakv1->geometry(), QRect(32, 61, 137, 25));
    EXPECT_EQ(ui.cbox1->geometry(), QRect(367, 53, 49, 21));
    EXPECT_EQ(ui.StaticText1->geometry(), QRect(260, 404, 310, 17));
}

// The offscreen screen of 800 x 600 pixels is 400 x 300 at this ratio,
// smaller than the window: its title bar and menu bar stay on the screen.
TEST_F(HighDpiTest, WindowLargerThanTheScreenKeepsItsMenuBarOnIt) {
    const QRect available = form->screen()->availableGeometry();
    ASSERT_LT(available.height(), form->height());
    EXPECT_EQ(form->frameGeometry().topLeft(), available.topLeft());
    EXPECT_TRUE(available.contains(form->mapToGlobal(form->menuBar()->geometry().topLeft())));
}

TEST_F(HighDpiTest, FrameIsPaintedAtDeviceResolution) {
    const QImage& f = Frame();
    ASSERT_EQ(f.size(), QSize(570 * kRatio, 250 * kRatio));
    EXPECT_EQ(f.devicePixelRatio(), kRatio);

    // The start-up picture's points, at doubled coordinates.
    for (const auto& p : kulomir::test::kFirstFrameProbes)
        EXPECT_EQ(At(f, p.x * kRatio, p.y * kRatio), p.color) << p.what;

    // Drawn at the finer grid, not blown up: a 570 x 250 bitmap stretched
    // to this size is made of uniform 2 x 2 blocks; the balls' curves and
    // the texts' strokes here are not.
    int finerBlocks = 0;
    for (int y = 0; y < f.height(); y += kRatio)
        for (int x = 0; x < f.width(); x += kRatio)
            if (f.pixel(x, y) != f.pixel(x + 1, y) || f.pixel(x, y) != f.pixel(x, y + 1) ||
                f.pixel(x, y) != f.pixel(x + 1, y + 1))
                ++finerBlocks;
    EXPECT_GT(finerBlocks, 100);
}

TEST_F(HighDpiTest, WidgetShowsTheFramePixelForPixel) {
    const QImage shown = ui.wykres1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(570 * kRatio, 250 * kRatio));
    EXPECT_EQ(shown, Frame().convertToFormat(QImage::Format_RGB32));
}

TEST_F(HighDpiTest, FrameOfAnotherRatioIsPaintedAgainWithoutMovingTheAnimation) {
    ui.Start1->trigger();
    RunFrames(*form, 10);
    const QImage sharp = Frame();
    const kulomir::TSimState before = form->state();

    // A frame painted for a screen of ratio 1, as when the window has just
    // come over from another screen.
    QImage coarse = sharp.scaled(570, 250);
    coarse.setDevicePixelRatio(1.0);
    ui.wykres1->setFrame(coarse);
    const QImage shown = ui.wykres1->grab().toImage().convertToFormat(QImage::Format_RGB32);

    EXPECT_EQ(Frame().devicePixelRatio(), kRatio);
    EXPECT_EQ(Frame().convertToFormat(QImage::Format_RGB32), sharp.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(shown, sharp.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(form->state().x1, before.x1);
    EXPECT_EQ(form->state().x2, before.x2);
    EXPECT_EQ(form->state().v1, before.v1);
}

} // namespace
