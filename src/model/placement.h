// Where "Pomiary" opens beside the main window: one rule for the desktop's
// screen and the page's browser window. The faces only measure their
// windows, ask, and move them.
#pragma once

namespace kulomir {

// A rectangle on the screen: whole pixels on the desktop, CSS pixels and
// their fractions on the page.
struct Box {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
};

// How the main window stands when "Pomiary" opens.
enum class MainStand {
    // Where the user left it (the desktop): "Pomiary" goes beside it where
    // the screen has room, else the main window moves once for the pair.
    Movable,
    // Where the face's own layout put it, alone, as large as the screen
    // allows (the page, where the pair does not fit side by side).
    LaidOutAlone,
    // Where the face's own layout put it with room for "Pomiary" on its
    // right (the page, scaled so that the pair fits side by side).
    LaidOutForPair,
};

// What a face knows when "Pomiary" opens. Rectangles include the windows'
// frames; the picture and the menu are where they are on the screen.
struct CompanionRoom {
    Box screen;                   // where windows may be: the screen's free area, the browser's window
    double gap = 0;               // kept free between the two windows and along the screen's edges
    Box main;                     // the main window
    Box picture;                  // its picture
    Box menu;                     // its menu's commands, kept free before the picture (empty: none)
    double width = 0, height = 0; // "Pomiary" at its size
    double minWidth = 0;          // the least width "Pomiary" may be made; 0: it keeps its width
    double minHeight = 0;         // the least height it may be made under the main window; 0: it keeps its height
    MainStand stand = MainStand::Movable;
    bool scrolls = false; // the screen scrolls down (a page for fingers): below has room
};

// Where the rule put "Pomiary", in the order it tries the places.
enum class CompanionSpot {
    Right,          // beside the main window as it stands, on its right
    Left,           // on its left
    Below,          // under it
    PairSideBySide, // on the right of the main window, moved (or laid out) for the pair
    PairStacked,    // under the main window, moved to the screen's top for the pair
    RightOfPicture, // smaller, in the room right of the picture, the main window at the screen's left edge
    Corner,         // in the screen's corner that covers least of the menu, then of the picture
};

struct CompanionPlace {
    Box main;      // where the main window goes (moved only by PairSideBySide and RightOfPicture)
    Box companion; // where "Pomiary" goes, at its size
    CompanionSpot spot = CompanionSpot::Right;
};

// The rule, in order:
//  1. Beside the main window as it stands (Movable): on its right where the
//     screen has room, else on its left, else below; moved along its edge
//     into the screen.
//  2. The pair side by side: where the face laid the main window out for it
//     (LaidOutForPair), "Pomiary" on its right, level with its top; where the
//     main window may move and the two fit side by side on the screen, the
//     pair in the middle of the screen's width, as high as the main window
//     was where that fits.
//  3. Under the main window where the screen scrolls down to it.
//  4. Where "Pomiary" may be made narrower (minWidth): the main window against
//     the screen's left edge, "Pomiary" in the room right of the picture, no
//     narrower than minWidth, as high as the screen allows; but where that
//     would cover the picture and the main window may move, the pair one
//     above the other: the main window at the screen's top, "Pomiary" under
//     it as wide as the screen allows (no narrower than minWidth) and as high
//     as the room left (no lower than minHeight).
//  5. Else the corner of the screen that covers least of the menu's commands,
//     then of the picture (the first of right-bottom, right-top, left-bottom,
//     left-top where several cover as little).
// `gap` is kept between the windows and along the screen's edges, except
// where the screen has no room for it.
CompanionPlace PlaceCompanion(const CompanionRoom& room);

// The desktop's form of the rule in whole pixels, frames included.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
// Steps 1 and 5 alone, with nothing to keep free: beside the main window on
// the right where the screen has room, else on the left, else below; where
// none has room, as far right and down as fits.
PixelRect PlaceBeside(const PixelRect& main, int width, int height, const PixelRect& screen);

// Where "Pomiary" opens and where the main window then is, the main window
// Movable: beside it (step 1), else the pair side by side (step 2), else
// smaller right of the picture or the pair one above the other (step 4): it
// covers as little of the picture as the screen allows. `picture` is the
// picture's rectangle on the screen, inside `main`.
struct PairPlacement {
    PixelRect main;
    PixelRect companion;
};
PairPlacement PlacePair(const PixelRect& main, const PixelRect& picture, int width, int height, int minWidth,
                        int minHeight, const PixelRect& screen);

} // namespace kulomir
