// Where the main window opens: centred in the screen's free area, its title
// bar and menu bar on the screen whatever the scale, worked out by hand for
// a table of screens and windows.
#include "app/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementTest, CentredAndNeverAboveOrLeftOfTheFreeArea) {
    // The window: 578 x 426 of client area and a 22-pixel menu bar.
    const QSize window(578, 448);
    const struct {
        const char* what;
        QRect available;
        QSize size;
        QMargins frame;
        QPoint expected;
    } cases[] = {
        // (1920 - 578) / 2 = 671, (1080 - 448) / 2 = 316.
        {"full HD, not framed yet", {0, 0, 1920, 1080}, window, {}, {671, 316}},
        // The frame, 4 + 4 wide and 24 + 4 high, is centred with the window:
        // (1920 - 586) / 2 = 667, (1080 - 476) / 2 = 302.
        {"full HD with a frame", {0, 0, 1920, 1080}, window, {4, 24, 4, 4}, {667, 302}},
        // A panel of 32 pixels at the top: (1048 - 448) / 2 = 300, below it.
        {"a panel on top", {0, 32, 1920, 1048}, window, {}, {671, 332}},
        // The second screen right of the first: 1920 + (1280 - 578) / 2 = 2271.
        {"a second screen", {1920, 0, 1280, 1024}, window, {}, {2271, 288}},
        // 1920 x 1200 at QT_SCALE_FACTOR=3 is 640 x 400 logical pixels: the
        // window with its title bar (580 x 479) is taller than the screen, so
        // its top stays at the screen's top; across it is centred, (640 - 580) / 2.
        {"1920 x 1200 at scale 3", {0, 0, 640, 400}, window, {1, 30, 1, 1}, {30, 0}},
        // The same with a panel of 11 logical pixels on top.
        {"1920 x 1200 at scale 3 with a panel", {0, 11, 640, 389}, window, {1, 30, 1, 1}, {30, 11}},
        // Wider and taller than the screen: its top-left corner at the
        // screen's, on whichever screen it is.
        {"larger than the screen", {0, 0, 400, 300}, window, {}, {0, 0}},
        {"larger than a second screen", {1920, 100, 400, 300}, window, {2, 20, 2, 2}, {1920, 100}},
        // Exactly the size of the free area: no room either way.
        {"exactly the free area", {0, 0, 578, 448}, window, {}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = kulomir::PlaceWindow(c.available, c.size, c.frame);
        EXPECT_EQ(at, c.expected);
        // The title bar's top-left corner is on the screen in every case.
        EXPECT_TRUE(c.available.contains(at));
    }
}

} // namespace
