// Points of the start-up picture that matter: ball 1 red at 200 with an
// arrow of 40 to the right, ball 2 blue at 370 with an arrow of 30 to the
// left, both of radius 10, the gray outside the walls.
#pragma once

#include "paint/canvas.h"

namespace kulomir::test {

struct FrameProbe {
    const char* what;
    int x, y; // in the picture's logical pixels
    TColor color;
};

inline constexpr FrameProbe kFirstFrameProbes[] = {
    {"ball 1 left edge", 190, 125, clRed},   {"ball 1 right edge", 209, 125, clRed},
    {"ball 1 top", 200, 115, clRed},         {"inside ball 1", 196, 125, clWhite},
    {"outside ball 1", 189, 125, clWhite},   {"arrow 1 tip, 40 right", 240, 122, clRed},
    {"arrowhead 1 point", 246, 125, clRed},  {"past arrowhead 1", 249, 125, clWhite},
    {"ball 2 left edge", 360, 125, clBlue},  {"ball 2 right edge", 379, 125, clBlue},
    {"outside ball 2", 380, 125, clWhite},   {"arrow 2 tip, 30 left", 340, 122, clBlue},
    {"arrowhead 2 point", 334, 125, clBlue}, {"past arrowhead 2", 331, 125, clWhite},
    {"left of the track", 40, 125, clGray},  {"right of the track", 530, 125, clGray},
};

} // namespace kulomir::test
