// Where "Pomiary" opens beside the main window.
#include "model/placement.h"

#include <algorithm>
#include <cmath>

namespace kulomir {

namespace {

// The screen less the gap along its edges.
Box Inner(const Box& screen, double gap) {
    return {screen.x + gap, screen.y + gap, screen.width - 2 * gap, screen.height - 2 * gap};
}

// Step 1: beside the main window as it stands, where the screen has room.
bool Beside(const CompanionRoom& r, CompanionPlace& place) {
    const Box inner = Inner(r.screen, r.gap);
    // Aligned with the main window's top, or its left, moved into the screen.
    const double y = std::max(inner.y, std::min(r.main.y, inner.Bottom() - r.height));
    const double x = std::max(inner.x, std::min(r.main.x, inner.Right() - r.width));
    const bool fitsHigh = r.height <= inner.height;
    const bool fitsWide = r.width <= inner.width;
    place.main = r.main;
    if (fitsHigh && r.main.Right() + r.gap + r.width <= inner.Right()) {
        place.companion = {r.main.Right() + r.gap, y, r.width, r.height};
        place.spot = CompanionSpot::Right;
        return true;
    }
    if (fitsHigh && r.main.x - r.gap - r.width >= inner.x) {
        place.companion = {r.main.x - r.gap - r.width, y, r.width, r.height};
        place.spot = CompanionSpot::Left;
        return true;
    }
    if (fitsWide && r.main.Bottom() + r.gap + r.height <= inner.Bottom()) {
        place.companion = {x, r.main.Bottom() + r.gap, r.width, r.height};
        place.spot = CompanionSpot::Below;
        return true;
    }
    return false;
}

// Step 2 for a main window that may move: the pair in the middle of the
// screen's width, as high as the main window was where that fits.
bool PairSideBySide(const CompanionRoom& r, CompanionPlace& place) {
    const Box inner = Inner(r.screen, r.gap);
    if (!(r.height <= inner.height && r.main.height <= inner.height && r.main.width + r.gap + r.width <= inner.width))
        return false;
    const double x = inner.x + (inner.width - r.main.width - r.gap - r.width) / 2;
    const double y = std::max(inner.y, std::min(r.main.y, inner.Bottom() - std::max(r.main.height, r.height)));
    place.main = {x, y, r.main.width, r.main.height};
    place.companion = {x + r.main.width + r.gap, y, r.width, r.height};
    place.spot = CompanionSpot::PairSideBySide;
    return true;
}

// Step 4: smaller, in the room right of the picture with the main window at
// the screen's left edge.
CompanionPlace RightOfPicture(const CompanionRoom& r) {
    const Box inner = Inner(r.screen, r.gap);
    const double mainX = inner.x;
    const double mainY = std::max(inner.y, std::min(r.main.y, inner.Bottom() - r.main.height));
    const double pictureRight = mainX + (r.picture.x - r.main.x) + r.picture.width;
    const double w =
        std::min(r.width, std::max(std::min(r.minWidth, inner.width), inner.Right() - pictureRight - r.gap));
    const double h = std::min(r.height, inner.height);
    const double y = std::max(inner.y, std::min(mainY, inner.Bottom() - h));
    return {{mainX, mainY, r.main.width, r.main.height}, {inner.Right() - w, y, w, h}, CompanionSpot::RightOfPicture};
}

// Step 4's other form: the main window at the screen's top, "Pomiary" under
// it, where both fit so.
bool PairStacked(const CompanionRoom& r, CompanionPlace& place) {
    const Box inner = Inner(r.screen, r.gap);
    const double w = std::min(r.width, inner.width);
    const double below = inner.Bottom() - (inner.y + r.main.height + r.gap);
    const double h = std::min(r.height, below);
    const double leastHeight = r.minHeight > 0 ? r.minHeight : r.height;
    if (r.main.width > inner.width || w < r.minWidth || h < leastHeight)
        return false;
    const double mainX = std::max(inner.x, std::min(r.main.x, inner.Right() - r.main.width));
    const double x = std::max(inner.x, std::min(mainX, inner.Right() - w));
    place.main = {mainX, inner.y, r.main.width, r.main.height};
    place.companion = {x, inner.y + r.main.height + r.gap, w, h};
    place.spot = CompanionSpot::PairStacked;
    return true;
}

// How much of `covered` a window of w x h at (x, y) covers.
double Covered(const Box& covered, double x, double y, double w, double h) {
    return std::max(0.0, std::min(x + w, covered.Right()) - std::max(x, covered.x)) *
           std::max(0.0, std::min(y + h, covered.Bottom()) - std::max(y, covered.y));
}

// Step 5: the corner of the screen that covers least of the menu's
// commands, then of the picture.
CompanionPlace Corner(const CompanionRoom& r) {
    const Box& s = r.screen;
    const double w = r.width;
    const double h = r.height;
    const double xs[] = {std::max(s.x, s.Right() - w - r.gap), std::min(s.x + r.gap, std::max(s.x, s.Right() - w))};
    const double ys[] = {std::max(s.y, s.Bottom() - h - r.gap), std::min(s.y + r.gap, std::max(s.y, s.Bottom() - h))};
    const auto Cost = [&](double x, double y) {
        return Covered(r.menu, x, y, w, h) * 1e6 + Covered(r.picture, x, y, w, h);
    };
    double bestX = xs[0];
    double bestY = ys[0];
    for (const double x : xs)
        for (const double y : ys)
            if (Cost(x, y) < Cost(bestX, bestY)) {
                bestX = x;
                bestY = y;
            }
    return {r.main, {bestX, bestY, w, h}, CompanionSpot::Corner};
}

Box BoxOf(const PixelRect& r) { return {double(r.x), double(r.y), double(r.width), double(r.height)}; }

// Whole pixels: every coordinate the rule makes from whole pixels is whole,
// but for the middle of an odd width, which goes a pixel left.
PixelRect PixelsOf(const Box& b) {
    return {static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)), static_cast<int>(std::floor(b.width)),
            static_cast<int>(std::floor(b.height))};
}

} // namespace

CompanionPlace PlaceCompanion(const CompanionRoom& room) {
    CompanionPlace place;
    if (room.stand == MainStand::Movable && Beside(room, place))
        return place;
    if (room.stand == MainStand::LaidOutForPair)
        return {room.main,
                {room.main.Right() + room.gap, room.main.y, room.width, room.height},
                CompanionSpot::PairSideBySide};
    if (room.stand == MainStand::Movable && PairSideBySide(room, place))
        return place;
    if (room.scrolls) {
        const double x = std::max(room.screen.x + room.gap, room.main.x);
        return {room.main, {x, room.main.Bottom() + room.gap, room.width, room.height}, CompanionSpot::Below};
    }
    if (room.minWidth > 0) {
        const CompanionPlace right = RightOfPicture(room);
        const double pictureRight = right.main.x + (room.picture.x - room.main.x) + room.picture.width;
        if (right.companion.x < pictureRight && room.stand == MainStand::Movable && PairStacked(room, place))
            return place;
        return right;
    }
    return Corner(room);
}

PixelRect PlaceBeside(const PixelRect& main, int width, int height, const PixelRect& screen) {
    CompanionRoom room;
    room.screen = BoxOf(screen);
    room.main = BoxOf(main);
    room.width = width;
    room.height = height;
    CompanionPlace place;
    return PixelsOf(Beside(room, place) ? place.companion : Corner(room).companion);
}

PairPlacement PlacePair(const PixelRect& main, const PixelRect& picture, int width, int height, int minWidth,
                        int minHeight, const PixelRect& screen) {
    CompanionRoom room;
    room.screen = BoxOf(screen);
    room.main = BoxOf(main);
    room.picture = BoxOf(picture);
    room.width = width;
    room.height = height;
    room.minWidth = minWidth;
    room.minHeight = minHeight;
    const CompanionPlace place = PlaceCompanion(room);
    return {PixelsOf(place.main), PixelsOf(place.companion)};
}

} // namespace kulomir
