// Where "Pomiary" opens: the one rule of both faces against placements
// worked out by hand on the screens of a class, and the desktop's form of it
// in whole pixels.
#include "model/placement.h"

#include <gtest/gtest.h>

#include <string>

namespace kulomir {
namespace {

// The boxes hold doubles, so std::to_string prints six decimals and a half pixel stays visible in
// a failure message: 71.5 comes out as "71.500000".
std::string Text(const Box& b) {
    return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.width) + "x" +
           std::to_string(b.height);
}

// The designed main window with its frame, its menu's commands and its
// picture inside it, at `x`, `y`.
struct DesignedWindow {
    // All three boxes are in screen coordinates. The menu and the picture are not relative to the
    // main window, so whoever moves it has to shift them by the same amount.
    Box main, menu, picture;
};
DesignedWindow DesignedAt(double x, double y) {
    // The picture ends at 198 + 250 = 448 of the window's 475, which leaves 27 below it and 5 on
    // either side. The expected places below are worked out from these offsets, so a change here
    // shifts them too.
    return {{x, y, 580, 475}, {x + 1, y + 27, 578, 20}, {x + 5, y + 198, 570, 250}};
}

// Each row gives one screen and one window and names both the branch the rule must take and the
// exact boxes that follow from it. Checking the spot as well as the boxes tells apart two branches
// that happen to give the same place.
TEST(PlaceCompanionTest, OneRuleForTheDesktopsScreenAndThePagesWindow) {
    const struct {
        const char* what;
        Box screen;
        // Kept free between the two windows and between the companion and the screen's edge. On
        // the scaled page 296 + 812 + 8 = 1116 is the companion's left; on the 915 wide phone 915
        // - 640 - 8 = 267.
        double gap;
        DesignedWindow window;
        // The least width matters when the full width does not fit: on the 412 wide phone the
        // companion shrinks from 642 to 360 and starts at 412 - 360 = 52. The page's rows pass 0
        // and expect the full 640 throughout.
        double width, height, minWidth;
        // Only the Movable rows may expect a main window that has moved. In the pair row 1366 -
        // (580 + 643) = 143 is left over, and half of it, 71.5, becomes the main window's new
        // left. In the laid out rows the main window comes back where it was.
        MainStand stand;
        bool scrolls;
        // For Corner the covered width decides. With the picture at 227 to 797, the right corner
        // (from 376) and the left one (up to 648) both cover 421, and the tie goes right. With the
        // picture at 441 to 1011 the right one covers 570 and the left one 207, so left wins.
        CompanionSpot spot;
        Box main, companion;
    } cases[] = {
        // The desktop: frames touch, the main window where the user left it.
        {"projector 1920 x 1040, desktop: room on the right",
         {0, 0, 1920, 1040},
         0,
         DesignedAt(671, 283),
         642,
         562,
         360,
         MainStand::Movable,
         false,
         CompanionSpot::Right,
         {671, 283, 580, 475},
         {1251, 283, 642, 562}},
        {"projector, desktop, the main window at the right edge: room on the left",
         {0, 0, 1920, 1040},
         0,
         DesignedAt(1300, 300),
         642,
         562,
         360,
         MainStand::Movable,
         false,
         CompanionSpot::Left,
         {1300, 300, 580, 475},
         {658, 300, 642, 562}},
        {"tablet 1200 x 1920 upright, desktop: room below only, aligned with the main window's left",
         {0, 0, 1200, 1920},
         0,
         DesignedAt(310, 100),
         642,
         562,
         360,
         MainStand::Movable,
         false,
         CompanionSpot::Below,
         {310, 100, 580, 475},
         {310, 575, 642, 562}},
        {"laptop 1366 x 728, desktop: the pair side by side, the main window moved, half a pixel left",
         {0, 0, 1366, 728},
         0,
         DesignedAt(393, 126),
         643,
         562,
         360,
         MainStand::Movable,
         false,
         CompanionSpot::PairSideBySide,
         {71.5, 126, 580, 475},
         {651.5, 126, 643, 562}},
        {"phone 412 x 892, desktop: over the picture, at its least width, from the screen's right edge",
         {0, 0, 412, 892},
         0,
         DesignedAt(0, 0),
         642,
         562,
         360,
         MainStand::Movable,
         false,
         CompanionSpot::RightOfPicture,
         {0, 0, 580, 475},
         {52, 0, 360, 562}},
        // The page: 8 px kept free, the main window where its layout put it.
        {"projector 1920 x 1080, page scaled for the pair: on the right, level with the top",
         {0, 0, 1920, 1080},
         8,
         {{296, 32, 812, 665}, {297, 59, 810, 28}, {303, 309, 798, 350}},
         640,
         562,
         0,
         MainStand::LaidOutForPair,
         false,
         CompanionSpot::PairSideBySide,
         {296, 32, 812, 665},
         {1116, 32, 640, 562}},
        {"tablet 820 x 1180 upright, page for fingers: under the main window, where it scrolls",
         {0, 0, 820, 1180},
         8,
         DesignedAt(4, 32),
         640,
         562,
         0,
         MainStand::LaidOutAlone,
         true,
         CompanionSpot::Below,
         {4, 32, 580, 475},
         {8, 515, 640, 562}},
        {"laptop 1024 x 768, page with a mouse: the bottom corners cover as much of the picture, the right one",
         {0, 0, 1024, 768},
         8,
         DesignedAt(222, 32),
         640,
         562,
         0,
         MainStand::LaidOutAlone,
         false,
         CompanionSpot::Corner,
         {222, 32, 580, 475},
         {376, 198, 640, 562}},
        {"laptop 1024 x 768, page, the picture further right: the bottom left corner covers less of it",
         {0, 0, 1024, 768},
         8,
         DesignedAt(436, 32),
         640,
         562,
         0,
         MainStand::LaidOutAlone,
         false,
         CompanionSpot::Corner,
         {436, 32, 580, 475},
         {8, 198, 640, 562}},
        {"phone 915 x 412 on its side, page: higher than the screen, the menu as little covered as may be",
         {0, 0, 915, 412},
         8,
         DesignedAt(8, 8),
         640,
         562,
         0,
         MainStand::LaidOutAlone,
         false,
         CompanionSpot::Corner,
         {8, 8, 580, 475},
         {267, 0, 640, 562}},
    };
    for (const auto& c : cases) {
        CompanionRoom room;
        room.screen = c.screen;
        room.gap = c.gap;
        room.main = c.window.main;
        room.menu = c.window.menu;
        room.picture = c.window.picture;
        room.width = c.width;
        room.height = c.height;
        room.minWidth = c.minWidth;
        room.stand = c.stand;
        room.scrolls = c.scrolls;
        const CompanionPlace p = PlaceCompanion(room);
        EXPECT_EQ(p.spot, c.spot) << c.what;
        const auto Same = [](const Box& a, const Box& b) {
            // Exact comparison of doubles works here because the expected values are whole numbers
            // or halves, which binary floating point holds without rounding. A row with other
            // fractions would need a tolerance.
            return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
        };
        EXPECT_TRUE(Same(p.main, c.main)) << c.what << ": main " << Text(p.main);
        EXPECT_TRUE(Same(p.companion, c.companion)) << c.what << ": Pomiary " << Text(p.companion);
        // Wherever the rule found room beside, the picture stays whole.
        if (c.spot != CompanionSpot::RightOfPicture && c.spot != CompanionSpot::Corner) {
            // The picture travels with the main window, so its offset is taken from the input and
            // added to the returned position. In the pair row it moves from 398 to 76.5 and ends
            // at 646.5, left of the companion at 651.5.
            const Box shown{p.main.x + (c.window.picture.x - c.window.main.x),
                            p.main.y + (c.window.picture.y - c.window.main.y), c.window.picture.width,
                            c.window.picture.height};
            // One separating side is enough, and edges that merely touch count as apart.
            const bool apart = p.companion.x >= shown.Right() || p.companion.Right() <= shown.x ||
                               p.companion.y >= shown.Bottom() || p.companion.Bottom() <= shown.y;
            EXPECT_TRUE(apart) << c.what;
        }
    }
}

// The sides are tried in order, and the first with enough room wins. For the main window at 500,50
// the right would need 1400 + 640 = 2040 of 1920 and the left would start at -140, but below ends
// at 510 + 560 = 1070 of 1080. Too little height does not rule out the right: in the last row the
// companion moves up to 1080 - 560 = 520.
TEST(PlaceBesideTest, RightThenLeftThenBelowThenWhereItFits) {
    const PixelRect screen{0, 0, 1920, 1080};
    const struct {
        PixelRect main;
        int width, height;
        PixelRect expected;
    } cases[] = {
        {{100, 100, 600, 460}, 640, 560, {700, 100, 640, 560}},  // room on the right
        {{1200, 100, 600, 460}, 640, 560, {560, 100, 640, 560}}, // only on the left
        {{500, 50, 900, 460}, 640, 560, {500, 510, 640, 560}},   // only below
        {{500, 700, 900, 300}, 640, 560, {1280, 520, 640, 560}}, // nowhere: into the corner
        {{100, 800, 600, 260}, 640, 560, {700, 520, 640, 560}},  // right, moved up into the screen
    };
    for (const auto& c : cases) {
        const PixelRect p = PlaceBeside(c.main, c.width, c.height, screen);
        EXPECT_EQ(p.x, c.expected.x) << c.main.x << "," << c.main.y;
        EXPECT_EQ(p.y, c.expected.y) << c.main.x << "," << c.main.y;
    }
}

// The same choice in whole pixels, with shrinking added. At 768 x 984 the main window goes to the
// top and 984 - 475 = 509 is left below, enough for the least height. At 800 x 860 only 385 would
// be left, so the companion goes right of the picture instead.
TEST(PlacePairTest, BesideElseThePairSideBySideElseSmallerRightOfThePictureOrUnderIt) {
    // The designed window with its frame, the picture inside it, and
    // "Pomiary" at its default size, on the screens of a class.
    const struct {
        const char* what;
        PixelRect screen, main;
        int width, height;
        // Both rectangles are expected, since the main window may have to move to make room. At
        // 960 x 516 it goes to x = 0, the picture then ends at 575, and the companion gets the
        // remaining 385, still above the least width of 360.
        PairPlacement expected;
    } cases[] = {
        {"1920 x 1080: room on the right, nothing moves",
         {0, 0, 1920, 1040},
         {671, 283, 580, 475},
         642,
         562,
         {{671, 283, 580, 475}, {1251, 283, 642, 562}}},
        {"1366 x 768: the pair side by side, the main window moved once",
         {0, 0, 1366, 728},
         {393, 126, 580, 475},
         642,
         562,
         {{72, 126, 580, 475}, {652, 126, 642, 562}}},
        {"1280 x 1024: the pair side by side",
         {0, 0, 1280, 984},
         {350, 254, 580, 475},
         642,
         562,
         {{29, 254, 580, 475}, {609, 254, 642, 562}}},
        {"the pair moved up to fit Pomiary's height",
         {0, 0, 1366, 728},
         {393, 200, 580, 475},
         642,
         562,
         {{72, 166, 580, 475}, {652, 166, 642, 562}}},
        {"960 x 540 (scale factor 2): smaller, right of the picture",
         {0, 0, 960, 516},
         {190, 20, 580, 475},
         642,
         562,
         {{0, 20, 580, 475}, {575, 0, 385, 516}}},
        {"too narrow even for the least width: covers the least it can",
         {0, 0, 800, 600},
         {110, 60, 580, 475},
         642,
         562,
         {{0, 60, 580, 475}, {440, 38, 360, 562}}},
        {"600 x 1024 upright: the pair one above the other, Pomiary as wide as the screen",
         {0, 0, 600, 984},
         {10, 300, 580, 475},
         642,
         562,
         {{10, 0, 580, 475}, {0, 475, 600, 509}}},
        {"768 x 1024 upright: under the main window at its width, as high as the room left",
         {0, 0, 768, 984},
         {94, 254, 580, 475},
         642,
         562,
         {{94, 0, 580, 475}, {94, 475, 642, 509}}},
        {"800 x 900: too low under the main window for Pomiary's least height: right of the picture",
         {0, 0, 800, 860},
         {110, 60, 580, 475},
         642,
         562,
         {{0, 60, 580, 475}, {440, 60, 360, 562}}},
    };
    for (const auto& c : cases) {
        // Uses the same offsets as DesignedAt, so the picture lies at the same place inside the
        // window in both tests.
        const PixelRect picture{c.main.x + 5, c.main.y + 198, 570, 250};
        // 360 and 400 are the least width and height the companion may shrink to.
        const PairPlacement p = PlacePair(c.main, picture, c.width, c.height, 360, 400, c.screen);
        const auto Same = [](const PixelRect& a, const PixelRect& b) {
            return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
        };
        EXPECT_TRUE(Same(p.main, c.expected.main)) << c.what << ": main " << p.main.x << "," << p.main.y;
        EXPECT_TRUE(Same(p.companion, c.expected.companion))
            << c.what << ": Pomiary " << p.companion.x << "," << p.companion.y << " " << p.companion.width << "x"
            << p.companion.height;
        // Where the screen allows it, no part of the picture is covered.
        const PixelRect shown{p.main.x + 5, p.main.y + 198, 570, 250};
        const bool apart = p.companion.x >= shown.x + shown.width || p.companion.x + p.companion.width <= shown.x ||
                           p.companion.y >= shown.y + shown.height || p.companion.y + p.companion.height <= shown.y;
        // Narrower screens are left out because the 800 wide rows must cover part of the picture:
        // the companion starts at 440 while the picture ends at 575.
        if (c.screen.width >= 960) {
            EXPECT_TRUE(apart) << c.what;
        }
        // And both stay on the screen.
        EXPECT_GE(p.companion.x, c.screen.x) << c.what;
        // Reaching the edge exactly is allowed, as in the 960 wide row, where 575 + 385 = 960.
        EXPECT_LE(p.companion.x + p.companion.width, c.screen.x + c.screen.width) << c.what;
        EXPECT_LE(p.companion.y + p.companion.height, c.screen.y + c.screen.height) << c.what;
    }
}

} // namespace
} // namespace kulomir
